// Borders drawn as filled one-pixel strips: the raster engine fills a strip at once where a
// pen-drawn rectangle costs a full stroke at every paint.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QRect>

// A one-pixel outline just inside the rectangle.
inline void drawOutline(QPainter& painter, const QRect& r, const QColor& colour) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

// The etched line of a frame: a dark outline with a light one below and to the right of it.
inline void drawEtchedBorder(QPainter& painter, const QRect& r, const QPalette& palette) {
    if (r.width() < 4 || r.height() < 4)
        return;
    const QColor light = palette.color(QPalette::Light);
    drawOutline(painter, r.adjusted(0, 0, -1, -1), palette.color(QPalette::Dark));
    painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 3, 1), light);
    painter.fillRect(QRect(r.left() + 1, r.top() + 2, 1, r.height() - 4), light);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), light);
}

// A panel's border: one colour at the top and left, another at the bottom and right.
inline void drawPanelEdge(QPainter& painter, const QRect& r, const QColor& topLeft,
                          const QColor& bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), bottomRight);
}

// A sunken panel's border: dark at the top and left, light at the bottom and right.
inline void drawSunkenPanel(QPainter& painter, const QRect& r, const QPalette& palette) {
    drawPanelEdge(painter, r, palette.color(QPalette::Dark), palette.color(QPalette::Light));
}

// A raised panel's border, a button's: light at the top and left, dark at the bottom and right.
inline void drawRaisedPanel(QPainter& painter, const QRect& r, const QPalette& palette) {
    drawPanelEdge(painter, r, palette.color(QPalette::Light), palette.color(QPalette::Dark));
}

// The one-pixel box and sunken panel drawn as strips; false for any other frame, which its
// style draws.
inline bool drawThinFrame(QPainter& painter, const QFrame& frame) {
    if (frame.lineWidth() != 1 || frame.midLineWidth() != 0)
        return frame.frameShape() == QFrame::NoFrame;
    if (frame.frameShape() == QFrame::Box && frame.frameShadow() == QFrame::Plain)
        drawOutline(painter, frame.frameRect(), frame.palette().color(QPalette::WindowText));
    else if (frame.frameShape() == QFrame::Panel && frame.frameShadow() == QFrame::Sunken)
        drawSunkenPanel(painter, frame.frameRect(), frame.palette());
    else
        return frame.frameShape() == QFrame::NoFrame;
    return true;
}
