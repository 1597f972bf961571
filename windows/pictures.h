// Pictures of the windows' design, and the boxes and panels they stand in. A picture keeps its
// colours while its window is disabled, as the main window is whenever a pop-up is open: her face
// must not turn grey behind it.
#pragma once

#include "frame_lines.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

class PictureBox final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The picture fills the box, enabled or not; it is scaled once, not at every paint.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!drawThinFrame(painter, *this))
            drawFrame(&painter);
        const QPixmap picture = pixmap();
        if (picture.isNull())
            return;
        const QRect area = contentsRect();
        if (shownFrom_ != picture.cacheKey() || shown_.size() != area.size()) {
            shown_ = picture.size() == area.size() ? picture : picture.scaled(area.size());
            shownFrom_ = picture.cacheKey();
        }
        painter.drawPixmap(area.topLeft(), shown_);
    }

  private:
    QPixmap shown_;
    qint64 shownFrom_ = 0;
};

inline QLabel* pictureLabel(QWidget* parent, const QString& name, const QString& resource,
                            const QRect& place) {
    auto* label = new PictureBox(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setPixmap(QPixmap(resource));
    return label;
}
