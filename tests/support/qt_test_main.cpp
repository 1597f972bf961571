// The test program for everything that needs Qt's application object: offscreen, no display.
#include "resources.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler previous = nullptr;

// The offscreen platform says so each time a window asks for what only a desktop can do.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previous)
        previous(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    previous = qInstallMessageHandler(quietOffscreen);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SWOON_TEST_ASSETS"))
        qputenv("SWOON_TEST_ASSETS", SWOON_TEST_ASSETS_DIR);
    if (qEnvironmentVariableIsEmpty("SWOON_GAME_DIR"))
        qputenv("SWOON_GAME_DIR", SWOON_GAME_DIR_DEFAULT);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(SWOON_MODULE_DIR));
    initDesignResources();
    return RUN_ALL_TESTS();
}
