// The won game's row in the top-20 table: red only where both the name and the score match,
// and so for the longest name the name box takes.
#include "window_harness.h"

#include "score_grid.h"

#include "score_table.h"
#include "top20_window.h"
#include "win_screen.h"

#include <QTableWidget>
#include <QToolButton>

namespace {

// The names the grid shows, top down, "*" after a red one.
QStringList shownNames(const QTableWidget* grid) {
    QStringList names;
    for (int row = 0; row < grid->rowCount() && grid->item(row, 1); ++row)
        names << grid->item(row, 1)->text().trimmed() + (isRed(grid, row) ? "*" : "");
    return names;
}

class RedRow : public WindowTest {
  protected:
    // The player types his name and presses START; her first question at 99 wins the game,
    // and the win screen's OK opens the table.
    Form5* winWithTypedName(const QString& typed) {
        Form2* form2 = openSetup();
        form2->name_txt->clear();
        QTest::keyClicks(form2->name_txt, typed);
        dice->push(1);
        dice->push(1);
        dice->push(1);
        click(form2->Command1);
        Form1* main = Program::get().form1();
        EXPECT_NE(main, nullptr);
        if (!main)
            return nullptr;
        state().heartrate = 99;
        click(main->Command[2]);
        clickRow(main->Do_List, 0);
        click(main->cmd_ok);
        Form3* form3 = Program::get().find<Form3>();
        EXPECT_NE(form3, nullptr);
        if (!form3)
            return nullptr;
        click(form3->Command1);
        return Program::get().find<Form5>();
    }
};

void writeScores(std::initializer_list<std::pair<const char*, double>> entries) {
    ScoreTable file;
    int slot = 1;
    for (const auto& [name, score] : entries) {
        ScoreRec& rec = file.recs[slot++];
        rec.name = QString::fromLatin1(name).leftJustified(20, QLatin1Char(' '));
        rec.score = score;
        rec.days = 3;
        rec.spent = 100000;
    }
    ASSERT_TRUE(file.SaveScores(QStringLiteral("Scores")));
}

TEST_F(RedRow, TheNameBoxTakesTwentyCharactersAndSuchANameIsRedInTheTable) {
    Form5* table = winWithTypedName(QStringLiteral("Bartholomew FitzroyXYZ"));
    EXPECT_EQ(state().Pname, QStringLiteral("Bartholomew FitzroyX"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(shownNames(table->Score_list), QStringList{"Bartholomew FitzroyX*"});
}

TEST_F(RedRow, TheSameNameWithAnotherScoreIsNotRed) {
    // Day 1, two moves, $5: 1000000000.
    writeScores({{"Bob", 2000000000}, {"Bob", 500}});
    Form5* table = winWithTypedName(QStringLiteral("Bob"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(shownNames(table->Score_list), QStringList({"Bob", "Bob*", "Bob"}));
}

} // namespace
