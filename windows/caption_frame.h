// The game's frames: an etched border whose top line runs through the middle of the caption,
// at the same place whether a caption is shown or not.
#pragma once

#include <QGroupBox>
#include <QStaticText>

class CaptionFrame final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

    int borderTop() const { return fontMetrics().height() / 2; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The caption laid out once each time it changes, not at every paint.
    void layOutCaption();

    QStaticText caption_;
    QRect captionRect_;
};
