// Form12, the game-over window: what every action button offers once a game has ended.
#pragma once

#include "side_window.h"

class QGroupBox;
class QLabel;
class QPushButton;

class Form12 : public SideWindow {
    Q_OBJECT
  public:
    Form12();

    QGroupBox* Frame1 = nullptr;
    QLabel* Picture1 = nullptr;      // the GAME OVER banner
    QPushButton* Command2 = nullptr; // Play Again
    QPushButton* Command1 = nullptr; // OK

  protected:
    void systemClose() override;

  private:
    void Command1_Click();
    void Command2_Click();
};
