// Form13, the about box: the game's title, the maker's logo that opens the maker's page, OK.
#pragma once

#include "side_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form13 : public SideWindow {
    Q_OBJECT
  public:
    Form13();

    QLabel* Picture2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr; // the clickable logo area
    QPushButton* Command1 = nullptr;
    QLineEdit* txtUrl = nullptr; // never seen: the maker's address

  protected:
    void systemClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Command1_Click();
    void Image1_Click();
};
