// Pictures of the windows' design, and the boxes and panels they stand in.
#pragma once

#include "frame_lines.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

class PictureBox final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The picture fills the box; it is scaled once, not at every paint.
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

// A picture decoded for the window that shows it, kept out of Qt's pixmap cache: a closed
// window gives its pictures back instead of leaving them decoded for the rest of the run.
inline QPixmap windowPicture(const QString& path) {
    return QPixmap::fromImage(QImage(path));
}

// A picture of the design decoded at its first paint, not while its window is built, so that
// the window is shown sooner; let go while its window is hidden, as the set-up window is for
// the whole game.
class DesignPicture final : public QWidget {
  public:
    DesignPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& place)
        : QWidget(parent), resource_(resource) {
        setObjectName(name);
        setGeometry(place);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull())
            picture_ = windowPicture(resource_);
        QPainter(this).drawPixmap(rect(), picture_);
    }
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        picture_ = QPixmap();
    }

  private:
    QString resource_;
    QPixmap picture_;
};

inline QLabel* pictureLabel(QWidget* parent, const QString& name, const QString& resource,
                            const QRect& place) {
    auto* label = new PictureBox(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setPixmap(QPixmap(resource));
    return label;
}
