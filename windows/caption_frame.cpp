// A frame with its caption on its top border.
#include "caption_frame.h"

#include "frame_lines.h"

#include <QPaintEvent>
#include <QPainter>

void CaptionFrame::layOutCaption() {
    caption_.setText(title());
    caption_.setTextFormat(Qt::PlainText);
    captionRect_ =
        QRect(8, 0, fontMetrics().horizontalAdvance(title()) + 4, fontMetrics().height());
}

void CaptionFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawEtchedBorder(painter, rect().adjusted(0, borderTop(), 0, 0), palette());
    if (title().isEmpty())
        return;
    if (caption_.text() != title())
        layOutCaption();
    if (!event->rect().intersects(captionRect_))
        return;
    painter.fillRect(captionRect_, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(captionRect_.left() + 2, captionRect_.top(), caption_);
}

void CaptionFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        caption_ = QStaticText(); // laid out anew in the new font at the next paint
    QGroupBox::changeEvent(event);
}
