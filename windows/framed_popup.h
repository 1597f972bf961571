// The layout the lose screen, the two complaints and the message share: a line in a frame, OK.
#pragma once

#include "side_window.h"

#include <QFont>
#include <QSize>

class QGroupBox;
class QLabel;
class QPushButton;

class FramedPopup : public SideWindow {
    Q_OBJECT
  public:
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

    void setLabel1(const QString& text) override;

  protected:
    struct Design {
        const char* name;
        QSize client;
        QString text;
        QFont font;
        QString colour; // the text's colour; empty for the desktop's
    };
    explicit FramedPopup(const Design& design);

    // The OK button; a close by the system does the same.
    virtual void Command1_Click() = 0;
    void systemClose() override;
};
