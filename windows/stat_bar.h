// A stat bar as the game draws it: a single black border, white inside, a smooth fill.
#pragma once

#include <QColor>
#include <QPainter>
#include <QProgressBar>

class StatBar final : public QProgressBar {
  public:
    StatBar(const QColor& fill, QWidget* parent) : QProgressBar(parent), fill_(fill) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int span = maximum() - minimum();
        const int done = qMax(0, value() - minimum());
        if (span > 0)
            painter.fillRect(QRect(1, 1, (width() - 2) * qMin(done, span) / span, height() - 2),
                             fill_);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    QColor fill_;
};
