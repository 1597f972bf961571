// The one-colour button.
#include "colour_button.h"

#include "frame_lines.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// Draws the face, edge and focus mark straight from the palette and leaves the caption to the
// style, so the button colour shows unshaded.
void ColourButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().color(QPalette::Button));
    if (isDown())
        drawSunkenPanel(painter, r, palette());
    else
        drawRaisedPanel(painter, r, palette());

    QStyleOptionButton option;
    initStyleOption(&option);
    // Measured from the unshifted rectangle, so the focus mark stays put while the caption moves.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    if (isDown())
        option.rect.translate(1, 1); // the caption sinks with the face
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
