// Form2, the set-up window: the player's name and the 150 points over looks, smarts and luck.
#pragma once

#include "point_pool.h"
#include "state.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The desktop must be at least 800 by 600 pixels; otherwise the notice, and the program ends.
void CheckDesktop(QWidget* owner = nullptr);

class Form2 : public QWidget {
    Q_OBJECT
  public:
    Form2();

    // What a new game reads from this window.
    PlayerSetup setup() const;

    void focusNameBox();
    void unload();

    QLineEdit* name_txt = nullptr;
    QSlider* looks_sld = nullptr;
    QSlider* smart_sld = nullptr;
    QSlider* luck_sld = nullptr;
    QLabel* points = nullptr;
    QPushButton* Command1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildNameBox();
    void buildRatings();
    void buildFooter();
    void connectControls();
    void Form_Load();
    void Form_Activate();
    void Command1_Click();
    void looks_sld_Scroll();
    void smart_sld_Scroll();
    void luck_sld_Scroll();
    // The point pool after a move: the label, or the two corrections in their order.
    void sharePool(Slider moved);
    void offerLastName();

    // The window's own variables; each load sets them again.
    i16 points_left = 0;
    QString last_name;
    bool correcting_ = false;
    bool unloading_ = false;
};
