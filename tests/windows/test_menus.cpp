// The main window's menus and its window events.
#include "window_harness.h"

#include "guide_window.h"
#include "record_file.h"
#include "top20_window.h"
#include "win_screen.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWindow>
#include <functional>

namespace {
// Looks the action up by its object name, not by its caption, anywhere below the main window. An
// unknown name gives nullptr, and the tests trigger the result without checking it, so the names
// passed here must match the program's object names exactly.
QAction* menuItem(Form1* main, const char* name) {
    return main->findChild<QAction*>(QString::fromLatin1(name));
}
} // namespace

using Menus = WindowTest;

TEST_F(Menus, TheMenuTreeHasItsCaptionsInOrder) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    QStringList bar;
    for (QAction* a : main->menuBar()->actions())
        bar << a->text();
    // QAction::text() keeps the ampersand that marks the shortcut letter, so the expected captions
    // carry it too; a moved shortcut fails here as well as a changed word.
    EXPECT_EQ(bar, (QStringList{"&File", "&Top 20 DAMSELLA getters", "&Sounds", "&Help"}));
    // A separator is turned into "-", so the comparison also fixes where the dividing lines stand
    // and not just the order of the captions.
    auto captions = [main](const char* menu) {
        QStringList items;
        for (QAction* a : main->findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return items;
    };
    EXPECT_EQ(captions("ngame"), (QStringList{"Start &New Game", "&Play Again", "-", "&Exit"}));
    EXPECT_EQ(captions("snds"), (QStringList{"Enabled"}));
    EXPECT_EQ(captions("help"), (QStringList{"Quick Start Guide", "Online Help", "-", "About"}));
}

TEST_F(Menus, PlayAgainInTheMiddleOfAGameKeepsHer) {
    Form1* main = start("Bob", 7, 6); // Julia
    ASSERT_NE(main, nullptr);
    // The tooltip serves as the mark of whose picture is shown: if it is unchanged after the
    // restart, her face has not been replaced.
    const QString face = main->Picture7->toolTip();
    click(main->Command[2]);
    // The steps from here to the trigger move the game away from its starting state. Sounds off
    // and an enabled Command[3] make the later checks mean something, since a restart that forgot
    // to reset them would otherwise go unnoticed.
    main->sndenable->trigger(); // sounds off
    state().said_yes = true;
    main->Command[3]->setEnabled(true);
    // The roll has to be queued before the trigger, because the restart draws the new date_needed
    // while it runs.
    dice->push(9); // date_needed 29
    menuItem(main, "rstart")->trigger();
    settle();
    EXPECT_EQ(state().Gname, "Julia");
    EXPECT_EQ(state().date_needed, 29);
    EXPECT_EQ(main->Picture7->toolTip(), face);
    EXPECT_EQ(main->money_lbl->text(), "Bank Balance: $50");
    EXPECT_EQ(main->days_lbl->text(), "Day 1");
    EXPECT_EQ(main->heart_rate->text(), "10");
    EXPECT_FALSE(main->Command[3]->isEnabled());
    EXPECT_TRUE(main->sndenable->isChecked());
    EXPECT_TRUE(state().snd_on);
}

TEST_F(Menus, StartNewGameOpensAFreshSetupWindow) {
    Form1* main = start("Bob", 1, 1);
    ASSERT_NE(main, nullptr);
    // Moving the slider away from 50 tells the two set-up windows apart: reading 50 afterwards
    // shows a fresh window, where the old one shown again would still read 70.
    Program::get().loadForm2()->looks_sld->setValue(70);
    menuItem(main, "newgame")->trigger();
    settle();
    EXPECT_EQ(Program::get().form1(), nullptr);
    Form2* form2 = Program::get().form2();
    ASSERT_NE(form2, nullptr);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->name_txt->text(), "Bob");
    EXPECT_EQ(form2->looks_sld->value(), 50);
    EXPECT_EQ(form2->points->text(), "Points Left :0");
    // START draws a new woman again.
    Form1* next = start("Bob", 5, 10);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(state().Gname, "Naomi");
}

TEST_F(Menus, ExitEndsTheProgramAtOnce) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    // EXPECT_EXIT runs the statement in a child process, so the exit ends that child and the test
    // program carries on.
    EXPECT_EXIT(menuItem(main, "exit")->trigger(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Menus, GuideSettingIsReadOnceAtTheFirstActivation) {
    struct Case {
        const char* name;
        QByteArray file; // "<none>" for no file
        bool guide;
    };
    // The lengths are given because the data holds zero bytes. Built from the literal alone, a
    // QByteArray stops at the first zero, so "zero" would become the same empty file as the last
    // case.
    const Case cases[] = {
        {"missing", "<none>", false},
        {"one", QByteArray("\x01\x00", 2), true},
        {"one with more bytes", QByteArray("\x01\x00\x07\x08", 4), true},
        {"zero", QByteArray("\x00\x00", 2), false},
        {"two", QByteArray("\x02\x00", 2), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting is read once in a program's life, so each case needs a program that has not
        // looked at it yet.
        restartProgram();
        QFile::remove("tuteshow");
        if (c.file != "<none>") {
            // The enclosing block matters: f is closed, and its bytes written out, when the block
            // ends, which is before start() can lead to the file being read.
            QFile f("tuteshow");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        main->activateWindow();
        settle();
        tute_frm* guide = Program::get().find<tute_frm>();
        EXPECT_EQ(guide != nullptr, c.guide);
        EXPECT_EQ(main->isFormEnabled(), !c.guide);
        // The count is 1 in the cases without a guide too, so it records that the setting was
        // looked at, not that the guide was opened.
        EXPECT_EQ(state().tute_checked, 1);
        // A missing setting is left behind empty; an existing one is never changed by reading.
        QFile f("tuteshow");
        // Opening for reading does not create a file, so in the "missing" case this also proves
        // that the program left one behind.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.file == "<none>" ? QByteArray() : c.file);
    }
}

TEST_F(Menus, ClosingTheMainWindowTakesTheGuideWithIt) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    menuItem(main, "qsg")->trigger();
    settle();
    ASSERT_NE(Program::get().find<tute_frm>(), nullptr);
    // Opened from the menu, the guide leaves the main window enabled, unlike the opening at the
    // first activation, which disables it.
    EXPECT_TRUE(main->isFormEnabled());
    main->close();
    settle();
    EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    EXPECT_EQ(Program::get().form1(), nullptr);
    EXPECT_EQ(Program::get().form2(), nullptr);
    EXPECT_EQ(Program::get().loadedWindows(), 0);
}

TEST_F(Menus, OnlineHelpPointsAtThePageInTheGameFolder) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->txtUrl->text().startsWith("file://"));
    EXPECT_TRUE(main->txtUrl->text().endsWith("/swooncraft-faq.html"));
    // isVisibleTo(main) asks whether the field itself is hidden inside the window. Plain
    // isVisible() would also be false if the main window just happened not to be shown.
    EXPECT_FALSE(main->txtUrl->isVisibleTo(main));
}

TEST_F(Menus, TheDesktopCannotCloseTheMainWindowWhileASideWindowHoldsIt) {
    struct Case {
        const char* what;
        bool win;    // the win screen holds the main window; else it is free
        bool closes; // the main window goes, and the set-up window with it
    };
    const Case cases[] = {
        {"the win screen open", true, false},
        {"no side window open", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        // An old table could put another name on the first line, and the check that the file
        // starts with "Bob " depends on his being the first entry.
        QFile::remove("Scores");
        Form1* main = start("Bob");
        ASSERT_NE(main, nullptr);
        if (c.win) {
            // An affection of 100 wins the game: display_heart(100) brings up the win screen, and
            // that disables the main window.
            state().heartrate = 100;
            main->game().display_heart(100);
            settle();
            ASSERT_FALSE(main->isFormEnabled());
        }
        closeFromDesktop(main);
        EXPECT_EQ(Program::get().form1() == nullptr, c.closes);
        EXPECT_EQ(Program::get().form2() == nullptr, c.closes);
        // Where the close went through, main points to a window that is gone, so the checks below
        // are for the refused close alone.
        if (c.closes)
            continue;
        EXPECT_TRUE(main->isVisible());
        // The won game still goes into the table, and the table into "Scores".
        Form3* winScreen = Program::get().find<Form3>();
        ASSERT_NE(winScreen, nullptr);
        click(winScreen->Command1);
        ASSERT_NE(Program::get().find<Form5>(), nullptr);
        QFile scores("Scores");
        ASSERT_TRUE(scores.open(QIODevice::ReadOnly));
        EXPECT_TRUE(scores.readAll().startsWith("Bob "));
    }
}

TEST_F(Menus, TheGamesOwnClosesOfTheMainWindowStillWork) {
    struct Case {
        const char* what;
        std::function<void(Form1*)> close;
    };
    const Case cases[] = {
        {"Start New Game", [](Form1* main) { menuItem(main, "newgame")->trigger(); }},
        {"Play Again of the top-20 table, the main window disabled",
         [](Form1* main) {
             menuItem(main, "hscores")->trigger();
             settle();
             // A failed ASSERT returns from this lambda, not from the test, so the checks after
             // c.close(main) would still run.
             ASSERT_FALSE(main->isFormEnabled());
             click(Program::get().find<Form5>()->Command2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        c.close(main);
        settle();
        EXPECT_EQ(Program::get().form1(), nullptr);
        Form2* form2 = Program::get().form2();
        ASSERT_NE(form2, nullptr);
        EXPECT_TRUE(form2->isVisible());
    }
}

TEST_F(Menus, MinimisingAndRestoringCheckTheDesktop) {
    struct Case {
        const char* what;
        bool minimisedBefore; // the desktop shrinks while the window is minimised
    };
    const Case cases[] = {{"minimising", false}, {"restoring", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        // For "restoring", the window is minimised while the desktop is still large enough, so
        // that the restore is the first change of state to meet the small one.
        if (c.minimisedBefore)
            main->windowHandle()->showMinimized();
        settle();
        shell.desktop = QSize(640, 480);
        // EXPECT_EXIT compares its pattern with what the child writes to stderr, so the message
        // has to be echoed there for the match to succeed.
        shell.echo = true;
        EXPECT_EXIT(
            {
                if (c.minimisedBefore)
                    main->windowHandle()->showNormal();
                else
                    main->windowHandle()->showMinimized();
                settle();
            },
            ::testing::ExitedWithCode(0),
            "The desktop size has to be at least 800x600 for Swooncraft to work properly");
        // The exit happened in the child process; this process lives on with the small desktop
        // still set, and the next case has to start on a large one.
        shell.desktop = QSize(1024, 768);
        shell.echo = false;
    }
}
