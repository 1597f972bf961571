// Whole games played through the windows as a player would: one won, one lost, one out of time.
#include "window_harness.h"

#include "found_money_popup.h"
#include "game_over_window.h"
#include "ignored_popup.h"
#include "lose_screen.h"
#include "message_popup.h"
#include "top20_window.h"
#include "win_screen.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {
template <class T> T* opened() {
    return Program::get().find<T>();
}
} // namespace

using WholeGame = WindowTest;

TEST_F(WholeGame, WonWithGiftsBoughtFromFoundMoney) {
    Form2* form2 = openSetup();
    form2->looks_sld->setValue(100);    // smarts and luck drop to 25 each
    Form1* main = start("Romeo", 2, 9); // Anna
    ASSERT_NE(main, nullptr);
    Game& game = main->game();

    const int hawaii = 10; // "Tickets to Hawaii", $2200
    auto collect = [&](int times) {
        for (int i = 0; i < times; ++i) {
            dice->push(9); // she finds nothing, he finds $100 on the way to the shops
            click(main->Command[1]);
            Form6* found = opened<Form6>();
            ASSERT_NE(found, nullptr);
            EXPECT_FALSE(main->isFormEnabled());
            click(found->Command1);
            EXPECT_TRUE(main->isFormEnabled());
        }
    };
    auto buyHawaii = [&] {
        clickRow(main->Do_List, hawaii);
        click(main->cmd_ok);
    };

    collect(22);
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $2250");
    buyHawaii(); // 10 + 2200/70 + 100/25 = 45.43
    EXPECT_EQ(main->heart_rate->text(), "45");
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $50");

    collect(22);
    buyHawaii(); // 80, and every dollar went on gifts: she suspects him
    Form11* suspicion = opened<Form11>();
    ASSERT_NE(suspicion, nullptr);
    EXPECT_EQ(suspicion->Label1->text(), "Anna: Are you tring to buy me off!!!");
    EXPECT_EQ(main->heart_rate->text(), "70");
    click(suspicion->Command1);
    ASSERT_TRUE(main->isFormEnabled());

    collect(22);
    buyHawaii(); // 70 + 35.43: she is won before the gift is paid
    Form3* win = opened<Form3>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->Label2->text(), "OHH ... Romeo I Love you!!!");
    EXPECT_EQ(win->money->text(), "Total Money Spent $4400");
    EXPECT_EQ(win->days->text(), "Total Days 1");
    // 69 moves: 66 visits to the gift shop and 3 purchases.
    EXPECT_EQ(game.m.moves, 69);
    EXPECT_EQ(win->score->text(), "Your Score : 32938");
    EXPECT_TRUE(state().game_over);
    EXPECT_TRUE(sound.played.contains("kiss.wav"));

    // The table takes the new record in red and keeps it in the score file.
    click(win->Command1);
    EXPECT_EQ(opened<Form3>(), nullptr);
    Form5* table = opened<Form5>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(main->isFormEnabled());
    EXPECT_EQ(table->Label1->text(), "Romeo");
    QFile scores("Scores");
    ASSERT_TRUE(scores.open(QIODevice::ReadOnly));
    const QByteArray bytes = scores.readAll();
    ASSERT_EQ(bytes.size(), 798);
    EXPECT_EQ(bytes.left(20), QByteArray("Romeo") + QByteArray(15, ' '));
    click(table->Command1);
    EXPECT_TRUE(main->isFormEnabled());

    // The game is over: every action button offers the game-over window.
    click(main->Command[4]);
    Form12* over = opened<Form12>();
    ASSERT_NE(over, nullptr);
    click(over->Command2); // Play Again: the same woman
    EXPECT_EQ(state().Gname, "Anna");
    EXPECT_EQ(main->days_lbl->text(), "Day 1");
    EXPECT_EQ(main->heart_rate->text(), "10");
    EXPECT_TRUE(main->isFormEnabled());
}

TEST_F(WholeGame, LostByAskingTheSameQuestionAgain) {
    Form1* main = start("Bob");
    ASSERT_NE(main, nullptr);
    click(main->Command[2]);
    dice->push(5); // a neutral answer
    clickRow(main->Do_List, 0);
    click(main->cmd_ok); // 12
    clickRow(main->Do_List, 0);
    click(main->cmd_ok); // asked before: 12 + 2 - 8 = 6
    EXPECT_EQ(main->heart_rate->text(), "6");
    clickRow(main->Do_List, 0);
    click(main->cmd_ok); // 0: the third question ends the call, and she is lost
    Form8* lost = opened<Form8>();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->Label1->text(),
              "Sorry Buddy !!! I guess you aren't much of a ladies man after all.");
    EXPECT_TRUE(sound.played.contains("sigh_m.wav"));
    EXPECT_FALSE(main->isFormEnabled());
    EXPECT_EQ(main->days_lbl->text(), "Day 2");
    click(lost->Command1);
    EXPECT_TRUE(main->isFormEnabled());
    click(main->Command[2]);
    EXPECT_NE(opened<Form12>(), nullptr);
}

TEST_F(WholeGame, TheMonthRunsOutAtTheJobBoard) {
    Form1* main = start("Bob");
    ASSERT_NE(main, nullptr);
    for (int visit = 1; visit <= 29; ++visit) {
        // A call every third visit keeps her from complaining that he only works.
        if (visit > 1 && (visit - 1) % 3 == 0)
            click(main->Command[2]);
        click(main->Command[4]);
        EXPECT_EQ(opened<Form9>(), nullptr);
    }
    Form8* lost = opened<Form8>();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->Label1->text(),
              " Hey Pal! you've been at it for a month. I think you should give up!!!");
    EXPECT_EQ(main->days_lbl->text(), "Day 30");
    EXPECT_TRUE(state().game_over);
}
