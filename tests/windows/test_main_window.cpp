// The main window as a player meets it: a new game, the five lists, a row and the execute button.
#include "window_harness.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

namespace {
// Counts the hearts that are not hidden within the main window. isVisibleTo leaves out whether the
// main window itself is on screen, so the number depends only on what the game has shown or
// hidden.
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
    // Measures the central widget because a QMainWindow keeps its menu bar outside it, and the
    // bar's height varies with the style.
    EXPECT_EQ(main->centralWidget()->size(), QSize(495, 489));
    EXPECT_EQ(main->days_lbl->text(), "Day 1");
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $50");
    EXPECT_EQ(main->moneyspent_lbl->text(), "$0");
    EXPECT_EQ(main->heart_rate->text(), "10");
    // An affection of 10 shows as two hearts.
    EXPECT_EQ(visibleHearts(main), 2);
    // The places stay closed until she has agreed to a date, while the gifts are open from the
    // first day.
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
    EXPECT_EQ(state().Gname, "Lisa");
    EXPECT_EQ(state().date_needed, 25);
    // The new game asked the dice exactly three times, with these numbers in this order. A roll
    // added, dropped or moved fails here, and would also shift the scripted rolls of other tests.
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
    // The places come last because their button works only after she has said yes in a call. The
    // tabs in the first rows are part of the text and are compared too.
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
    state().heartrate = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Opens the way to the places as a player does: call her, ask her out, and find the button
        // enabled.
        if (c.button == 3) {
            click(main->Command[2]);
            ASSERT_TRUE(main->ask_out_cmd->isVisibleTo(main));
            click(main->ask_out_cmd);
            ASSERT_TRUE(main->Command[3]->isEnabled());
        }
        click(main->Command[c.button]);
        ASSERT_TRUE(main->isFormEnabled());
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
        // Read after the row click, so the one move added below can only come from the execute
        // button. Each of the five lists has to cost exactly one move.
        const int moves = main->game().m.moves;
        click(main->cmd_ok);
        EXPECT_FALSE(main->cmd_ok->isVisibleTo(main));
        EXPECT_EQ(main->game().m.moves, moves + 1);
        // Whatever the rules said, let the player go on.
        Program::get().unloadSideWindows();
        // Carrying out a row may leave a pop-up open and the main window disabled. Without this
        // clean-up the next case would click on a window that does not answer.
        Program::get().ResumeMain();
        settle();
    }
}

TEST_F(MainWindow, ACallShowsTheGreetingAndCostsFiveDollars) {
    Form1* main = start("Bob", 1, 4); // Kate
    ASSERT_NE(main, nullptr);
    click(main->Command[2]);
    // The call is paid when it is made: $50 less $5 leaves $45, before any question is asked.
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $45");
    EXPECT_EQ(main->Talk->toPlainText(),
              "Kate:  Hello?\nBob: Hi Kate this is Bob\nKate: Ohh .... How are you???");
    EXPECT_TRUE(sound.played.contains("phonet.wav"));

    // The roll has to be waiting before the execute click, as her answer is decided during that
    // click.
    dice->push(5); // her neutral answer
    clickRow(main->Do_List, 0);
    click(main->cmd_ok);
    EXPECT_EQ(main->Talk->toPlainText(),
              "Bob: So do you like living here?\nKate: I like it. Its nice here.");
    // The neutral answer raises her affection from 10 to 12. The $5 spent below is the call alone,
    // so the question cost nothing.
    EXPECT_EQ(main->heart_rate->text(), "12");
    EXPECT_EQ(main->moneyspent_lbl->text(), "$5");
}

TEST_F(MainWindow, TheAskOutButtonColoursTheListWhileHeld) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    click(main->Command[2]);
    const QPoint centre = main->ask_out_cmd->rect().center();
    // Press and release are sent apart so that the colour can be read while the button is down.
    // Base is the palette role that a list paints its background with.
    QTest::mousePress(main->ask_out_cmd, Qt::LeftButton, {}, centre);
    EXPECT_EQ(main->Do_List->palette().color(QPalette::Base), QColor(255, 0, 0));
    QTest::mouseRelease(main->ask_out_cmd, Qt::LeftButton, {}, centre);
    EXPECT_EQ(main->Do_List->palette().color(QPalette::Base), QColor(255, 255, 255));
}

namespace {
// The prices of the gift list, row by row.
const int giftPrice[] = {40, 40, 50, 80, 100, 150, 200, 300, 700, 1200, 2200};

// Goes by the selection and not by the current row, since a list can have a current row with
// nothing highlighted. Returns -1 when no row is chosen.
int highlightedRow(QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.first());
}

// The lines the dialogue box shows its text in, wrapped lines counted.
int shownLines(QPlainTextEdit* talk) {
    // A paragraph that wraps once counts as two lines. One that has not been laid out yet adds
    // none.
    int n = 0;
    for (QTextBlock b = talk->document()->begin(); b.isValid(); b = b.next())
        n += b.layout()->lineCount();
    return n;
}
} // namespace

TEST_F(MainWindow, TheExecuteButtonCarriesOutTheHighlightedRow) {
    struct Case {
        const char* how;
        int money;
        int clicked; // the row clicked first, -1 for none
        std::vector<Qt::Key> keys;
        int dragTo;      // -1: no drag
        int highlighted; // the row chosen in the end; -1: any other than the one clicked
    };
    // In the first case row 0 at $40 could be paid from $50, but the highlight has moved to row 3
    // at $80. The money therefore stays at $50, and a purchase of the clicked row would show. The
    // paging cases name no row, as how far a page goes depends on the height of the list.
    const Case cases[] = {
        {"click Flowers, Down three times",
         50,
         0,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         -1,
         3},
        {"Up", 1000, 5, {Qt::Key_Up}, -1, 4},
        {"Home", 1000, 5, {Qt::Key_Home}, -1, 0},
        {"End", 3000, 0, {Qt::Key_End}, -1, 10},
        {"Page Down", 1000, 0, {Qt::Key_PageDown}, -1, -1},
        {"Page Up", 1000, 10, {Qt::Key_PageUp}, -1, -1},
        {"a typed first letter", 1000, 0, {Qt::Key_N}, -1, 2},
        {"the keys alone", 1000, -1, {Qt::Key_Down, Qt::Key_Down}, -1, -1},
        {"Ctrl+Space cannot take the choice away", 1000, 5, {Qt::Key_Space}, -1, 5},
        {"a drag down", 1000, 0, {}, 4, 4},
        {"a drag up", 1000, 6, {}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case gets a new game, so no money, move or highlight carries over from the one
        // before.
        restartProgram();
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        click(main->Command[1]);
        // Set straight in the rules once the list is open. The largest amount used, 3000, fits the
        // 16-bit field.
        main->game().m.money = static_cast<i16>(c.money);
        if (c.clicked >= 0)
            clickRow(main->Do_List, c.clicked);
        // Space goes out with Ctrl, the key pair that can take a selection away in a list. The
        // other keys go out plain.
        for (Qt::Key key : c.keys)
            QTest::keyClick(main->Do_List, key,
                            key == Qt::Key_Space ? Qt::ControlModifier : Qt::NoModifier);
        if (c.dragTo >= 0)
            dragRows(main->Do_List, c.clicked, c.dragTo);
        settle();

        const int row = highlightedRow(main->Do_List);
        // Where the case names no row, it is enough that the highlight left the clicked one. With
        // no click at all, that means any row is chosen.
        if (c.highlighted >= 0)
            EXPECT_EQ(row, c.highlighted);
        else
            EXPECT_NE(row, c.clicked);
        // An ASSERT because the row is used as an index into giftPrice below, where -1 would read
        // outside the array.
        ASSERT_GE(row, 0);
        EXPECT_TRUE(main->cmd_ok->isVisibleTo(main));
        click(main->cmd_ok);

        const int price = giftPrice[row];
        // The expected result comes from the highlighted row alone. In the End case row 10 costs
        // $2200 of $3000, which leaves $800 and shows $2200 as spent. A gift he cannot pay changes
        // neither figure.
        const bool paid = price <= c.money;
        EXPECT_EQ(main->game().m.money, paid ? c.money - price : c.money);
        EXPECT_EQ(main->moneyspent_lbl->text(), QStringLiteral("$%1").arg(paid ? price : 0));
    }
}

TEST_F(MainWindow, AClickOnTheChosenRowOffersItAgain) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    click(main->Command[2]);
    dice->push(5); // her neutral answer
    clickRow(main->Do_List, 4);
    click(main->cmd_ok);
    ASSERT_FALSE(main->cmd_ok->isVisibleTo(main));
    ASSERT_FALSE(main->Talk->toPlainText().isEmpty());
    // The same row is clicked a second time, so the selection need not change. A window that
    // listened only for selection changes would miss this click and leave the button hidden.
    clickRow(main->Do_List, 4);
    EXPECT_TRUE(main->cmd_ok->isVisibleTo(main));
    EXPECT_TRUE(main->Talk->toPlainText().isEmpty());
}

TEST_F(MainWindow, FillingOrEmptyingTheListIsNoRowClick) {
    struct Case {
        const char* how;
        int list;  // the action button whose list is open
        // Zero can stand for the execute button because the action buttons used here start at 1.
        int other; // the action button pressed after the row was chosen, 0: the execute button
        const char* talk; // what the dialogue box shows afterwards
    };
    const Case cases[] = {
        {"a gift bought empties the list", 1, 0,
         "Bob: I got something for you.\nSamantha: I like it thank you!"},
        {"a call refills it", 1, 2,
         "Samantha:  Hello?\nBob: Hi Samantha this is Bob\nSamantha: Ohh .... How are you???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        restartProgram();
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        click(main->Command[c.list]);
        clickRow(main->Do_List, 0);
        // The cast gives both branches of the conditional one common pointer type.
        click(c.other ? static_cast<QWidget*>(main->Command[c.other]) : main->cmd_ok);
        // A row click empties the dialogue and shows the execute button. If the list's own
        // refilling or emptying passed for one, the text would be gone here and the button back.
        EXPECT_EQ(main->Talk->toPlainText(), c.talk);
        EXPECT_FALSE(main->cmd_ok->isVisibleTo(main));
        EXPECT_EQ(highlightedRow(main->Do_List), -1);
    }
}

TEST_F(MainWindow, TheDialogueBoxShowsItsNewestLineWhole) {
    struct Case {
        const char* what;
        QString name;
        // Left empty, the test looks at the greeting of the call itself.
        std::vector<int> questions; // asked in this order after the call
        QString talk;
    };
    const QString longName = "Bartholomew Smithers"; // 20 characters
    // The second case asks question 0 twice. The repeat brings her complaint and her goodbye, and
    // the box then holds only that last exchange, not the answers before it.
    const Case cases[] = {
        {"the greeting of a long name",
         longName,
         {},
         "Samantha:  Hello?\n" + longName + ": Hi Samantha this is " + longName +
             "\nSamantha: Ohh .... How are you???"},
        {"a repeated question and her goodbye",
         "Bob",
         {0, 1, 0},
         "Bob: So do you like living here?\nSamantha: You asked me that before! You don't "
         "remember anything about me.\nSamantha: I have to go now. BYE!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        Form1* main = start(c.name);
        ASSERT_NE(main, nullptr);
        click(main->Command[2]);
        for (int q : c.questions) {
            dice->push(5); // her neutral answer, where she answers
            clickRow(main->Do_List, q);
            click(main->cmd_ok);
        }
        QPlainTextEdit* talk = main->Talk;
        EXPECT_EQ(talk->toPlainText(), c.talk);
        // Makes sure the text really overflows the box. If it all fitted, the checks below would
        // pass without any scrolling.
        ASSERT_GT(shownLines(talk), 3); // more than the box holds
        QTextCursor end(talk->document());
        end.movePosition(QTextCursor::End);
        // cursorRect is given in viewport coordinates, so a top of at least 0 and a bottom above
        // the viewport's lower edge mean that the last line is in view at its full height.
        const QRect last = talk->cursorRect(end);
        EXPECT_GE(last.top(), 0);
        EXPECT_LT(last.bottom(), talk->viewport()->height());
    }
}
