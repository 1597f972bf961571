// While a pop-up holds the game the main window takes no input.
#include "window_harness.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <functional>

namespace {

using DisabledMainWindow = WindowTest;

// Everything a player could change in the main window.
struct Seen {
    // Counts loaded windows, so an input that opened another one shows up as a difference.
    int windows;
    QStringList sounds;
    QString talk, money, days;
    int row, scrolled;
    bool menuOpen, toolTip;
    // Compares every field, so one added to the struct is checked without a change here.
    bool operator==(const Seen&) const = default;
};

// The values fill the struct by position, so their order must follow its declaration.
Seen seen(const Form1* main, const TestSound& sound) {
    return {Program::get().loadedWindows(),
            sound.played,
            main->Talk->toPlainText(),
            main->money_lbl->text(),
            main->days_lbl->text(),
            main->Do_List->currentRow(),
            main->Do_List->verticalScrollBar()->value(),
            QApplication::activePopupWidget() != nullptr,
            QToolTip::isVisible()};
}

QPoint titleOf(QMenuBar* bar, const char* name) {
    // The name may sit on the title's action or on the menu that the action opens, so both are
    // tried.
    for (QAction* action : bar->actions())
        if (action->objectName() == QLatin1String(name) ||
            (action->menu() && action->menu()->objectName() == QLatin1String(name)))
            return bar->actionGeometry(action).center();
    // Without a match this is the point (0, 0), and a click there would not test the title asked
    // for.
    return {};
}

TEST_F(DisabledMainWindow, TakesNoInputWhileAPopupHoldsIt) {
    struct Case {
        const char* what;
        // Takes the window as an argument because each case restarts the program and gets a new
        // one.
        std::function<void(Form1*)> input;
    };
    const Case cases[] = {
        {"a click on Buy A Gift", [](Form1* main) { click(main->Command[1]); }},
        {"a click on the list's other row", [this](Form1* main) { clickRow(main->Do_List, 2); }},
        {"a click on the execute button", [](Form1* main) { click(main->cmd_ok); }},
        {"Space and Enter on the focused Go to Work",
         [](Form1* main) {
             main->Command[4]->setFocus();
             QTest::keyClick(main->Command[4], Qt::Key_Space);
             QTest::keyClick(main->Command[4], Qt::Key_Return);
         }},
        {"the wheel over the list",
         [](Form1* main) {
             QWidget* list = main->Do_List->viewport();
             // A turn of -360 is three notches of 120 downwards, enough to move a list that can
             // scroll.
             QWheelEvent wheel(QPointF(10, 10), list->mapToGlobal(QPointF(10, 10)), {},
                               QPoint(0, -360), Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QApplication::sendEvent(list, &wheel);
         }},
        {"a click on the File menu's title",
         [](Form1* main) {
             QTest::mouseClick(main->menuBar(), Qt::LeftButton, {},
                               titleOf(main->menuBar(), "ngame"));
         }},
        {"a click on the top-20 item",
         [](Form1* main) {
             QTest::mouseClick(main->menuBar(), Qt::LeftButton, {},
                               titleOf(main->menuBar(), "hscores"));
         }},
        {"a tool tip asked for over Call Her",
         [](Form1* main) {
             QWidget* button = main->Command[2];
             // Sent directly, so the case need not wait for the hover delay.
             QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(button, &help);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartProgram();
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        click(main->Command[2]);    // her questions, more than the list shows
        clickRow(main->Do_List, 0); // one chosen, the execute button shown
        // With nothing to scroll, the wheel case would pass even if the list took the input.
        ASSERT_GT(main->Do_List->verticalScrollBar()->maximum(), 0);
        main->showPopup(Popup::Form6, std::nullopt);
        settle();
        ASSERT_FALSE(main->isFormEnabled());
        // Taken after the pop-up has settled, so its own window is already in the count and only
        // the input can make a difference.
        const Seen before = seen(main, sound);
        c.input(main);
        // Lets queued effects of the input happen before the comparison, so a late one is not
        // missed.
        settle();
        EXPECT_TRUE(seen(main, sound) == before);
        EXPECT_FALSE(main->isFormEnabled());
        // A menu left open after a failed check would take the mouse and keys of the next case.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    }
}

} // namespace
