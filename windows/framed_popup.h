// The layout the lose screen, the two complaints and the message share: a line in a frame, OK.
#pragma once

#include "ok_popup.h"

#include <QColor>
#include <QFont>
#include <QSize>

class QGroupBox;

class FramedPopup : public OkPopup {
    Q_OBJECT
  public:
    QGroupBox* Frame1 = nullptr;

  protected:
    struct Design {
        const char* name;
        QSize client;
        QString text;
        QFont font;
        QColor colour; // the text's colour; invalid for the desktop's
    };
    explicit FramedPopup(const Design& design);
};
