// The main window as a player meets it: a new game, the five lists, a row and the execute button.
#include "window_harness.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

namespace {
int visibleHearts(Form1* main) {
    int n = 0;
    for (QLabel* h : main->heart)
        n += h->isVisibleTo(main) ? 1 : 0;
    return n;
}
} // namespace

using MainWindow = WindowTest;

TEST_F(MainWindow, StartShowsAFreshGame) {
    Form1* main = start("Bob", 3, 2, 5); // face 3, Lisa, she needs 25
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->centralWidget()->size(), QSize(495, 489));
    EXPECT_EQ(main->days_lbl->text(), "Day 1");
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $50");
    EXPECT_EQ(main->moneyspent_lbl->text(), "$0");
    EXPECT_EQ(main->heart_rate->text(), "10");
    EXPECT_EQ(visibleHearts(main), 2);
    EXPECT_FALSE(main->Command[3]->isEnabled());
    EXPECT_TRUE(main->Command[1]->isEnabled());
    EXPECT_TRUE(main->Talk->toPlainText().isEmpty());
    EXPECT_EQ(main->Do_List->count(), 0);
    EXPECT_TRUE(main->Frame1->title().isEmpty());
    EXPECT_FALSE(main->cmd_ok->isVisibleTo(main));
    EXPECT_FALSE(main->ask_out_cmd->isVisibleTo(main));
    EXPECT_EQ(main->Picture7->toolTip(), "Hi Bob");
    EXPECT_EQ(main->looksSTAT->value(), 50);
    EXPECT_EQ(main->brainsSTAT->value(), 50);
    EXPECT_EQ(main->luckSTAT->value(), 50);
    EXPECT_EQ(Program::get().g.Gname, "Lisa");
    EXPECT_EQ(Program::get().g.date_needed, 25);
    EXPECT_EQ(dice->asked(), (std::vector<int>{11, 10, 15}));
    EXPECT_TRUE(main->sndenable->isChecked());
}

TEST_F(MainWindow, EachActionButtonOpensItsList) {
    struct Case {
        int button;
        const char* title;
        const char* caption;
        int rows;
        const char* first;
        const char* tip;
    };
    const Case cases[] = {
        {1, "Things to Get", "BUY", 11, "Flowers        \t$40", "Available gifts you can buy her"},
        {2, "Things to ask her", "ASK", 24, "So do you like living here?",
         "Topics you can talk about"},
        {4, "Job Noticeboard", "WORK", 6, "Pizza Delivery\t$20\tavailable", "List of jobs"},
        {5, "Things to Buy", "BUY", 11, " Latest Sunglasses\t\t$150",
         "Items you can buy for your self"},
        {3, "Places to Go", "GO", 11, "High class restaurant\t\t\t$120", "Places you can take her"},
    };
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    // She says yes to a date once her affection reaches what she needs.
    Program::get().g.heartrate = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.button == 3) {
            click(main->Command[2]);
            ASSERT_TRUE(main->ask_out_cmd->isVisibleTo(main));
            click(main->ask_out_cmd);
            ASSERT_TRUE(main->Command[3]->isEnabled());
        }
        click(main->Command[c.button]);
        ASSERT_TRUE(main->isEnabled());
        EXPECT_EQ(main->Frame1->title(), c.title);
        EXPECT_EQ(main->cmd_ok->text(), c.caption);
        EXPECT_EQ(main->Do_List->toolTip(), c.tip);
        ASSERT_EQ(main->Do_List->count(), c.rows);
        EXPECT_EQ(main->Do_List->item(0)->text(), c.first);
        EXPECT_FALSE(main->cmd_ok->isVisibleTo(main));

        // A row click empties the dialogue and offers the execute button.
        clickRow(main->Do_List, 0);
        EXPECT_TRUE(main->cmd_ok->isVisibleTo(main));
        EXPECT_TRUE(main->Talk->toPlainText().isEmpty());
        const int moves = main->game().m.moves;
        click(main->cmd_ok);
        EXPECT_FALSE(main->cmd_ok->isVisibleTo(main));
        EXPECT_EQ(main->game().m.moves, moves + 1);
        // Whatever the rules said, let the player go on.
        Program::get().unloadSideWindows();
        Program::get().ResumeMain();
        settle();
    }
}

TEST_F(MainWindow, ACallShowsTheGreetingAndCostsFiveDollars) {
    Form1* main = start("Bob", 1, 4); // Kate
    ASSERT_NE(main, nullptr);
    click(main->Command[2]);
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $45");
    EXPECT_EQ(main->Talk->toPlainText(),
              "Kate:  Hello?\nBob: Hi Kate this is Bob\nKate: Ohh .... How are you???");
    EXPECT_TRUE(sound.played.contains("phonet.wav"));

    dice->push(5); // her neutral answer
    clickRow(main->Do_List, 0);
    click(main->cmd_ok);
    EXPECT_EQ(main->Talk->toPlainText(),
              "Bob: So do you like living here?\nKate: I like it. Its nice here.");
    EXPECT_EQ(main->heart_rate->text(), "12");
    EXPECT_EQ(main->moneyspent_lbl->text(), "$5");
}

TEST_F(MainWindow, TheAskOutButtonColoursTheListWhileHeld) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    click(main->Command[2]);
    const QPoint centre = main->ask_out_cmd->rect().center();
    QTest::mousePress(main->ask_out_cmd, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(main->Do_List->styleSheet().contains("rgb(255, 0, 0)"));
    QTest::mouseRelease(main->ask_out_cmd, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(main->Do_List->styleSheet().contains("rgb(255, 255, 255)"));
}
