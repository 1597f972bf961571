// A pop-up with one line of text and an OK button, which a close by the system also presses.
#pragma once

#include "side_window.h"

class QLabel;
class QPushButton;

class OkPopup : public SideWindow {
    Q_OBJECT
  public:
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

    void setLabel1(const QString& text) override;

  protected:
    OkPopup(const char* name, QSize client);

    // Label1 (centred and wrapped) in labelParent, and the window's OK button.
    void makeLabelAndOk(QWidget* labelParent, const QString& text, const QFont& font);

    virtual void Command1_Click() = 0;
    void systemClose() override;
};
