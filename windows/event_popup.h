// The layout the three random events share: their picture, a centred bold line and OK.
#pragma once

#include "ok_popup.h"

#include <QFont>
#include <QSize>

class QLabel;

class EventPopup : public OkPopup {
    Q_OBJECT
  public:
    QLabel* Picture1 = nullptr;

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
};
