// The main window's frames: an etched border whose top line runs through the middle of the
// caption, at the same place whether a caption is shown or not.
#pragma once

#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

class CaptionFrame final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

    int borderTop() const { return fontMetrics().height() / 2; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadeRect(&painter, rect().adjusted(0, borderTop(), 0, 0), palette(), true, 1, 0);
        if (title().isEmpty())
            return;
        const QRect caption(8, 0, fontMetrics().horizontalAdvance(title()) + 4,
                            fontMetrics().height());
        painter.fillRect(caption, palette().window());
        style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
};
