// A button whose face is one colour, as the game draws it: its palette's button colour filled
// flat inside a raised edge, sunken while it is held down. The style would shade the colour
// away to near-white.
#pragma once

#include <QPushButton>

class ColourButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
