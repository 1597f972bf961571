// The pop-up windows as a player meets them: who gives the main window back, and when.
#include "window_harness.h"

#include "bored_popup.h"
#include "cat_popup.h"
#include "found_money_popup.h"
#include "game_over_window.h"
#include "guide_window.h"
#include "ignored_popup.h"
#include "lose_screen.h"
#include "message_popup.h"
#include "popups.h"
#include "speeding_fine_popup.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <optional>

namespace {

// The enumerator's value is the index, so this list must keep the order of Popup, counted from 0.
// There is no Form5 in it: index 2 is Form6 and index 3 is Form7.
const char* nameOf(Popup which) {
    static const char* names[] = {"Form3", "Form4",  "Form6",  "Form7", "Form8",
                                  "Form9", "Form10", "Form11", "Form12"};
    return names[static_cast<int>(which)];
}

// The window of that name, or nullptr once its OK has closed and deleted it.
SideWindow* loaded(Popup which) {
    // topLevelWidgets() includes hidden windows, so a pop-up that is loaded but not shown is found
    // as well. Tests that care about it being on screen check isVisible() themselves.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* side = qobject_cast<SideWindow*>(w))
            if (side->objectName() == QLatin1String(nameOf(which)))
                return side;
    return nullptr;
}

// Gives nullptr both when the window is not loaded and when it has no button of that name.
QPushButton* button(Popup which, const char* name = "Command1") {
    SideWindow* w = loaded(which);
    return w ? w->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// "<no label>" stands for a window that is not loaded or has no Label1, which keeps it apart from
// a label that is there but empty: Form12 gives the first, Form11 without a text the second.
QString label1(Popup which) {
    SideWindow* w = loaded(which);
    QLabel* label = w ? w->findChild<QLabel*>(QStringLiteral("Label1")) : nullptr;
    return label ? label->text() : QStringLiteral("<no label>");
}

// The text starts at the colon because the tests put the woman's name in front of it, as in
// g.Gname + ignoredText.
const QString ignoredText = QStringLiteral(":") + " You are IGNORING me!! You only care about "
                                                  "work work work...";
const QString boredText =
    QStringLiteral(":") + " You are getting a bit BORING!! we do the samething alot";
const QString loseText =
    QStringLiteral("Sorry Buddy !!! I guess you aren't much of a ladies man after all.");
const QString monthText =
    QStringLiteral(" Hey Pal! you've been at it for a month. I think you should give up!!!");

} // namespace

class PopupTest : public WindowTest {
  protected:
    Form1* main = nullptr;
    // This reference is bound when the fixture is constructed, before SetUp() starts a game. The
    // tests go on reading through it after startOver(), so they rely on state() keeping one object
    // whose contents change, not on a new object for a new game.
    ProgramState& g = state();

    void SetUp() override {
        WindowTest::SetUp();
        main = start();
        // A fatal failure in SetUp() makes GoogleTest skip the test's body, so the tests can use
        // main without checking it again.
        ASSERT_NE(main, nullptr);
    }

    // Without a text the window keeps the line of its design; a given text takes that line's
    // place.
    void open(Popup which, const std::optional<QString>& text = std::nullopt) {
        main->showPopup(which, text);
        settle();
    }
    void ok(Popup which, const char* name = "Command1") { click(button(which, name)); }
};

TEST_F(PopupTest, EachWindowOpensFromItsDesign) {
    struct Case {
        Popup which;
        QSize client;
        QString label; // with her name in front for the complaints
        qreal points;
    };
    const QString her = g.Gname;
    // With an empty name, the two complaints would pass even if they left her name out.
    ASSERT_FALSE(her.isEmpty());
    const Case cases[] = {
        {Popup::Form4, {189, 173}, "OOPS!! You Stepped on her precious FELIX", 9.75},
        {Popup::Form6, {304, 183}, "You find a hundred dollar bill on the floor", 9.75},
        {Popup::Form7, {265, 213}, "You got pulled over for speeding. You get a $60 fine!!!", 9.75},
        {Popup::Form8, {337, 128}, loseText, 12},
        {Popup::Form9, {312, 136}, her + ignoredText, 12},
        {Popup::Form10, {312, 153}, her + boredText, 12},
        {Popup::Form11, {312, 121}, "", 12},
        {Popup::Form12, {312, 87}, "<no label>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.which));
        g.heartrate = 50; // so that no complaint's OK loses the game
        open(c.which);
        SideWindow* w = loaded(c.which);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(main->isFormEnabled());
        EXPECT_EQ(w->windowTitle(), "Swooncraft");
        EXPECT_EQ(w->size(), c.client);
        // The mask holds two flags, and the check fails if either is set: the window may have
        // neither a system menu nor a close button.
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
        EXPECT_EQ(label1(c.which), c.label);
        // Form12 has no Label1, so this block is skipped for it and the 0 points in its case are
        // not compared with anything.
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"))) {
            EXPECT_TRUE(label->font().bold());
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points);
            EXPECT_EQ(label->alignment(), Qt::AlignCenter);
            EXPECT_TRUE(label->wordWrap());
        }
        EXPECT_EQ(button(c.which)->text(), "OK");
        if (c.which == Popup::Form12) {
            EXPECT_EQ(button(c.which, "Command2")->text(), "Play Again");
        }
        ok(c.which);
        EXPECT_EQ(loaded(c.which), nullptr);
        EXPECT_TRUE(main->isFormEnabled());
    }
}

TEST_F(PopupTest, TheLineFillsThePopupAboveItsOkCentredAtTheBottom) {
    // Form12 is left out because it has no Label1, which the measurements below need.
    for (const Popup which : {Popup::Form4, Popup::Form6, Popup::Form7, Popup::Form8, Popup::Form9,
                              Popup::Form10, Popup::Form11}) {
        SCOPED_TRACE(nameOf(which));
        g.heartrate = 50;
        open(which, QStringLiteral("A line long enough to be wrapped at least once in the box"));
        SideWindow* w = loaded(which);
        ASSERT_NE(w, nullptr);
        const QRect okAt = button(which)->geometry();
        // Comparing twice the centre with the width avoids halving an odd width. In the 312 pixel
        // wide Form9 a centre of 155, 156 or 157 passes, with differences of 2, 0 and 2, while 158
        // gives 4 and fails.
        EXPECT_LE(qAbs(okAt.center().x() * 2 - w->width()), 2);
        // QRect::bottom() is the last row inside the rectangle, not the one after it. In the 173
        // pixel high Form4 it must be 166, which leaves rows 167 to 172 free.
        EXPECT_EQ(okAt.bottom(), w->height() - 7); // 6 pixels below it
        auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
        // The label may sit inside another widget, so its corner is mapped to the window before it
        // is compared with the button and the window's edges.
        const QRect lineAt(label->mapTo(w, QPoint()), label->size());
        EXPECT_GE(lineAt.left(), 6);
        EXPECT_LE(lineAt.right(), w->width() - 7);
        EXPECT_GE(lineAt.width(), w->width() - 2 * 20);
        // Both values are rows that belong to the widgets, so a difference of 4 leaves at least
        // three free rows between the line and the button.
        EXPECT_LE(lineAt.bottom(), okAt.top() - 4);
        EXPECT_GE(lineAt.height(), 2 * label->fontMetrics().height());
        ok(which);
    }
}

TEST_F(PopupTest, OfTwoEventsAtOnceTheSecondOkGivesTheMainWindowBack) {
    // The windows open in the same order in both rounds, Form6 and then Form4; what changes is the
    // order in which their OKs are clicked.
    const Popup orders[][2] = {{Popup::Form6, Popup::Form4}, {Popup::Form4, Popup::Form6}};
    for (const auto& order : orders) {
        SCOPED_TRACE(nameOf(order[0]));
        g.heartrate = 10;
        open(Popup::Form6);
        open(Popup::Form4);
        // The main window and the set-up window count too, so two pop-ups make 4, and 2 is the
        // count once both are gone.
        EXPECT_EQ(Program::get().loadedWindows(), 4);
        ok(order[0]);
        EXPECT_FALSE(main->isFormEnabled());
        ok(order[1]);
        EXPECT_TRUE(main->isFormEnabled());
        EXPECT_EQ(g.heartrate, 5); // the cat's points go at its OK, in either order
        EXPECT_EQ(main->heart_rate->text(), "5");
        EXPECT_EQ(Program::get().loadedWindows(), 2);
    }
}

TEST_F(PopupTest, AnOkThatLosesTheGameLeavesTheLoseScreenOnTop) {
    struct Case {
        Popup which;
        i16 before, after;
        QList<bool> mainChanges; // given back and taken again, or never given back
    };
    // Form4's OK takes 5 points and the complaints' OKs take 10, so the cases end at 5 - 5 = 0, 10
    // - 10 = 0 and 8 - 10 = -2. The last one shows that passing zero loses the game just as
    // reaching it does.
    const Case cases[] = {
        {Popup::Form4, 5, 0, {true, false}},
        {Popup::Form9, 10, 0, {true, false}},
        {Popup::Form10, 8, -2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.which));
        // The case before ended with the game over, and a complaint then no longer brings up the
        // lose screen. The restart also sets the affection to 10, so it must come before the
        // case's own value is put in.
        main->game().rstart_Click(main->setup());
        g.heartrate = c.before;
        open(c.which);
        sound.played.clear();
        QList<bool> changes; // every time the main window is enabled or disabled, in order
        // The connection lives as long as this object. Being declared after changes, it is
        // destroyed first, so the lambda cannot write to a list that no longer exists, and the
        // next case starts without this one's connection.
        const QObject log;
        QObject::connect(&main->enabling(), &FormEnabling::enabledChanged, &log,
                         [&changes](bool enabled) { changes << enabled; });
        ok(c.which);
        EXPECT_EQ(changes, c.mainChanges);
        EXPECT_EQ(g.heartrate, c.after);
        // The label stops at 0 while g.heartrate keeps the true value, such as -2 in the Form10
        // case.
        EXPECT_EQ(main->heart_rate->text(), "0");
        EXPECT_EQ(loaded(c.which), nullptr);
        EXPECT_EQ(label1(Popup::Form8), loseText);
        EXPECT_EQ(sound.played, QStringList{"sigh_m.wav"});
        EXPECT_FALSE(main->isFormEnabled());
        EXPECT_TRUE(g.game_over);

        // The lose screen gives the main window back with the game still over.
        ok(Popup::Form8);
        EXPECT_EQ(loaded(Popup::Form8), nullptr);
        EXPECT_TRUE(main->isFormEnabled());
        EXPECT_TRUE(g.game_over);
    }
    // With the game over, this button brings up Form12.
    click(main->Command[1]);
    EXPECT_NE(loaded(Popup::Form12), nullptr);
}

TEST_F(PopupTest, AMessageGivesTheMainWindowBackWithTheFineStillOpen) {
    open(Popup::Form7);
    open(Popup::Form11, QStringLiteral("You ain't got the dough Bro!"));
    EXPECT_EQ(label1(Popup::Form11), "You ain't got the dough Bro!");
    // Unlike the event windows, where the first of two OKs leaves the main window disabled, the
    // message's OK enables it although the fine is still open.
    ok(Popup::Form11);
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_EQ(loaded(Popup::Form11), nullptr);
    ASSERT_NE(loaded(Popup::Form7), nullptr);
    EXPECT_EQ(Program::get().loadedWindows(), 3);

    main->setFormEnabled(false); // so that the fine's OK is seen to give it back again
    ok(Popup::Form7);
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_EQ(Program::get().loadedWindows(), 2);
}

TEST_F(PopupTest, AComplaintAfterTheGameIsOverDecidesNothing) {
    for (Popup which : {Popup::Form9, Popup::Form10}) {
        SCOPED_TRACE(nameOf(which));
        // The flag is what holds the lose screen back: 5 - 10 = -5 would lose a running game, but
        // here the points are taken and Form8 stays away.
        g.game_over = true;
        g.heartrate = 5;
        open(which);
        ok(which);
        EXPECT_EQ(g.heartrate, -5);
        EXPECT_EQ(main->heart_rate->text(), "0");
        EXPECT_EQ(loaded(Popup::Form8), nullptr);
        EXPECT_TRUE(main->isFormEnabled());
    }
}

TEST_F(PopupTest, AnEventOkLeavesTheMainWindowToTheOpenGuide) {
    QAction* qsg = main->findChild<QAction*>(QStringLiteral("qsg"));
    ASSERT_NE(qsg, nullptr);
    qsg->trigger();
    settle();
    ASSERT_NE(Program::get().find<tute_frm>(), nullptr);
    // The guide opened from the menu leaves the main window enabled, so it is the pop-up that
    // disables it here. With the guide still open, the pop-up's OK does not undo that.
    open(Popup::Form6);
    ok(Popup::Form6);
    EXPECT_EQ(loaded(Popup::Form6), nullptr);
    EXPECT_FALSE(main->isFormEnabled());
}

TEST_F(PopupTest, GameOverOkKeepsTheGameOverAndPlayAgainKeepsHer) {
    // Day 12 and 7 dollars differ from a new game's values, so that "Day 1" and "$50" at the end
    // can come only from the restart.
    main->game().m.day = 12;
    main->game().m.money = 7;
    g.heartrate = 0;
    g.game_over = true;
    const QString her = g.Gname;
    // Copies of a pixmap share its cache key until one of them is changed, so an equal key after
    // the restart means the same picture is still in place.
    const qint64 face = main->Picture7->pixmap().cacheKey();

    click(main->Command[2]);
    ASSERT_NE(loaded(Popup::Form12), nullptr);
    EXPECT_FALSE(main->isFormEnabled());
    ok(Popup::Form12);
    EXPECT_EQ(loaded(Popup::Form12), nullptr);
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_TRUE(g.game_over);

    // The first OK left the game over, so another button brings Form12 up again, this time for its
    // second button, Play Again.
    click(main->Command[5]);
    ok(Popup::Form12, "Command2");
    EXPECT_EQ(loaded(Popup::Form12), nullptr);
    EXPECT_EQ(Program::get().loadedWindows(), 2);
    EXPECT_FALSE(g.game_over);
    EXPECT_EQ(g.Gname, her);
    EXPECT_EQ(main->Picture7->pixmap().cacheKey(), face);
    EXPECT_EQ(g.heartrate, 10);
    EXPECT_EQ(main->heart_rate->text(), "10");
    EXPECT_EQ(main->days_lbl->text(), "Day 1");
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $50");
    EXPECT_EQ(main->moneyspent_lbl->text(), "$0");
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), main);
}

TEST_F(PopupTest, AClosePastTheButtonsIsTheWindowsOk) {
    struct Case {
        Popup which;
        i16 points; // what its OK takes from her affection
    };
    const Case cases[] = {{Popup::Form4, 5},  {Popup::Form6, 0},  {Popup::Form7, 0},
                          {Popup::Form8, 0},  {Popup::Form9, 10}, {Popup::Form10, 10},
                          {Popup::Form11, 0}, {Popup::Form12, 0}};
    // Both ways go round the buttons: a close request to the window, and the Escape key. For
    // Form12, which has two buttons, the result must be that of OK and not of Play Again.
    const std::function<void(SideWindow*)> closes[] = {
        [](SideWindow* w) { w->close(); },
        [](SideWindow* w) { QTest::keyClick(w, Qt::Key_Escape); },
    };
    for (const auto& close : closes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(c.which));
            // The value is set afresh for each window, so the points do not add up over the loop,
            // and 50 - 10 = 40 keeps the complaints from losing the game.
            g.heartrate = 50;
            open(c.which);
            ASSERT_NE(loaded(c.which), nullptr);
            close(loaded(c.which));
            settle();
            EXPECT_EQ(loaded(c.which), nullptr);
            EXPECT_TRUE(main->isFormEnabled());
            EXPECT_EQ(g.heartrate, 50 - c.points);
            EXPECT_EQ(Program::get().loadedWindows(), 2);
        }
    }
}

TEST_F(PopupTest, APopupIsOneWindowAndEachOpeningStartsFromItsDesign) {
    EXPECT_EQ(loadPopup(Popup::Form8), loadPopup(Popup::Form8));
    open(Popup::Form8, monthText);
    open(Popup::Form8);
    EXPECT_EQ(Program::get().loadedWindows(), 3);
    // The second opening came without a text, yet the month line stays, because the window was
    // still loaded. The design's line returns once an OK has deleted the window and a new one is
    // made.
    EXPECT_EQ(label1(Popup::Form8), monthText);
    ok(Popup::Form8);

    open(Popup::Form8);
    EXPECT_EQ(label1(Popup::Form8), loseText);
    ok(Popup::Form8);
    // Three openings but two sighs: opening the lose screen while it was already open did not play
    // the sound again.
    EXPECT_EQ(sound.played, (QStringList{"sigh_m.wav", "sigh_m.wav"}));

    // Sounds off: the lose screen opens without its sigh.
    g.snd_on = false;
    open(Popup::Form8);
    ok(Popup::Form8);
    EXPECT_EQ(sound.played.size(), 2);

    open(Popup::Form11, QStringLiteral("first"));
    ok(Popup::Form11);
    open(Popup::Form11);
    EXPECT_EQ(label1(Popup::Form11), "");
}

TEST_F(PopupTest, TheComplaintsNameTheWomanOfThePresentGame) {
    const QString first = g.Gname;
    // Both complaints are opened once with the first woman, so that a line kept from her game
    // would show up in the second round.
    for (Popup which : {Popup::Form9, Popup::Form10}) {
        open(which);
        ok(which);
    }
    Program::get().startOver();
    settle();
    start("Bob", 1, 5);
    // The fixture's pointer still refers to the first game's window, and open() goes through it,
    // so it has to be set to the new one.
    main = Program::get().form1();
    // If both games had drawn the same woman, the checks below could not tell a fresh name from an
    // old one.
    ASSERT_NE(g.Gname, first);
    for (Popup which : {Popup::Form9, Popup::Form10}) {
        SCOPED_TRACE(nameOf(which));
        open(which);
        EXPECT_EQ(label1(which), g.Gname + (which == Popup::Form9 ? ignoredText : boredText));
        ok(which);
    }
}
