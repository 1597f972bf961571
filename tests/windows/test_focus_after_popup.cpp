// A pop-up's OK hands the main window back as the active window, ready for the next click.
#include "window_harness.h"

#include "side_window.h"

#include <QListWidget>
#include <QToolButton>
#include <functional>

namespace {

using FocusAfterPopup = WindowTest;

TEST_F(FocusAfterPopup, ThePopupsOkMakesTheMainWindowActive) {
    struct Case {
        const char* popup;
        std::function<void(Form1*)> open;
    };
    const Case cases[] = {
        {"Form11", // ResumeMain
         [this](Form1* main) {
             dice->push(1); // no money found
             click(main->Command[1]);
             clickRow(main->Do_List, 9); // the diamond ring, beyond his $50
             click(main->cmd_ok);
         }},
        {"Form6", // ResumeMainIfLast
         [this](Form1* main) {
             dice->push(9); // money found
             click(main->Command[1]);
         }},
        {"Form12",
         [](Form1* main) {
             state().game_over = true;
             click(main->Command[5]);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        restartProgram();
        Form1* main = start();
        ASSERT_NE(main, nullptr);
        c.open(main);
        auto* popup = qobject_cast<SideWindow*>(QApplication::activeWindow());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->objectName(), c.popup);
        click(popup->findChild<QPushButton*>(QStringLiteral("Command1")));
        EXPECT_EQ(QApplication::activeWindow(), main);
        EXPECT_TRUE(main->isFormEnabled());
    }
}

// Under the desktop a click on the disabled main window makes it the active one; the keys go on
// to the pop-up over it, whose OK still answers Enter.
TEST_F(FocusAfterPopup, TheMainWindowActivatedUnderAPopupHandsItTheKeys) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    QWidget* had = QApplication::focusWidget();
    dice->push(9); // money found
    click(main->Command[1]);
    QWidget* popup = QApplication::activeWindow();
    ASSERT_NE(popup, main);
    main->activateWindow(); // what the window manager does on a click on it
    settle();
    EXPECT_EQ(QApplication::activeWindow(), popup);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(QApplication::focusWidget(), had);
}

} // namespace
