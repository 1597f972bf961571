// Form3, the win screen: she declares her love, the animations play, and the game's result.
#pragma once

#include "side_window.h"

class QGroupBox;
class QLabel;
class QPushButton;

class Form3 : public SideWindow {
    Q_OBJECT
  public:
    Form3(); // the load step: animations, her love line, the kiss

    void setLabel1(const QString& text) override;

    QGroupBox* Frame4 = nullptr;
    QLabel* Label2 = nullptr;  // her love line
    QLabel* Gif89a2 = nullptr; // hearts, left
    QLabel* Gif89a1 = nullptr; // the kissing couple, middle
    QLabel* Gif89a3 = nullptr; // hearts, right
    QLabel* Label1 = nullptr;
    QLabel* money = nullptr;
    QLabel* days = nullptr;
    QLabel* score = nullptr;
    QPushButton* Command1 = nullptr;

  protected:
    void systemClose() override;

  private:
    void Command1_Click();
};
