// Form5, the top-20 window: shows the program's table after it is read, sorted and saved.
#pragma once

#include "side_window.h"
#include "state.h"

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

class Form5 : public SideWindow {
    Q_OBJECT
  public:
    Form5(); // built from its design, then its load step

    QTableWidget* Score_list = nullptr;
    QLabel* Label1 = nullptr; // the champion's name
    QLabel* Label2 = nullptr;
    QLabel* Gif89a1 = nullptr;       // champ.gif
    QLabel* Gif89a2 = nullptr;       // champlbl.gif
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Play Again

  protected:
    void systemClose() override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildChampion();
    void buildGrid();
    void buildButtons();
    void Form_Load();

    // The won game this opening took in, which its grid shows in red.
    std::optional<NewScore> newScore_;

    // Why the table just shown is not in the file; told once, after the window is shown.
    QString unsavedReason_;
    void tellUnsaved();

    void FillGrid();
    void HighlightNew();
    void Command1_Click();
    void Command2_Click();
};
