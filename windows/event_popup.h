// The layout the three random events share: their picture, a centred bold line and OK.
#pragma once

#include "side_window.h"

#include <QFont>
#include <QSize>

class QLabel;
class QPushButton;

class EventPopup : public SideWindow {
    Q_OBJECT
  public:
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

    void setLabel1(const QString& text) override;

  protected:
    struct Design {
        const char* name;
        QSize client;
        QString picture; // a compiled-in picture
        QSize pictureSize;
        QString text;
        QFont font;
    };
    explicit EventPopup(const Design& design);

    // The OK button; a close by the system does the same.
    virtual void Command1_Click() = 0;
    void systemClose() override;
};
