// Pictures of the windows' design. A picture keeps its colours while its window is disabled,
// as the main window is whenever a pop-up is open: her face must not turn grey behind it.
#pragma once

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>

class PictureBox final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // The picture fills the box, enabled or not.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QPixmap picture = pixmap();
        if (!picture.isNull())
            painter.drawPixmap(contentsRect(), picture);
    }
};

inline QLabel* pictureLabel(QWidget* parent, const QString& name, const QString& resource,
                            const QRect& place) {
    auto* label = new PictureBox(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setPixmap(QPixmap(resource));
    return label;
}
