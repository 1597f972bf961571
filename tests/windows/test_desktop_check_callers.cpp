// The desktop check as its two callers run it: the set-up window's load and the main window's
// resize, the first showing included.
#include "window_harness.h"

#include <QResizeEvent>

namespace {

const char* notice = "The desktop size has to be at least 800x600 for Swooncraft to work properly";

using DesktopCheckCallers = WindowTest;

TEST_F(DesktopCheckCallers, LoadingTheSetupWindowOnASmallDesktopEndsTheProgram) {
    shell.desktop = QSize(1024, 576);
    shell.echo = true;
    EXPECT_EXIT(openSetup(), ::testing::ExitedWithCode(0), notice);
}

TEST_F(DesktopCheckCallers, TheMainWindowsFirstShowingOnASmallDesktopEndsTheProgram) {
    openSetup();
    shell.desktop = QSize(640, 480);
    shell.echo = true;
    EXPECT_EXIT(start(), ::testing::ExitedWithCode(0), notice);
}

TEST_F(DesktopCheckCallers, AResizeAfterTheDesktopShrankEndsTheProgram) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(shell.messages.isEmpty());
    shell.desktop = QSize(799, 600);
    shell.echo = true;
    EXPECT_EXIT(
        {
            QResizeEvent resized(main->size(), main->size() + QSize(1, 1));
            QApplication::sendEvent(main, &resized);
        },
        ::testing::ExitedWithCode(0), notice);
}

} // namespace
