// Checks that the game folder holds the game's modules beside the program, and that they open.
#include "browser_starter.h"
#include "sound.h"

#include <QDir>
#include <QPluginLoader>
#include <gtest/gtest.h>

namespace {

// The one file of the game folder that the module's name is part of.
QString moduleFile(const QString& name) {
    const QDir folder(qEnvironmentVariable("SWOON_GAME_DIR"));
    const QStringList found = folder.entryList({"*" + name + ".*"}, QDir::Files);
    return found.size() == 1 ? folder.filePath(found.first()) : QString();
}

TEST(GameFolder, HoldsTheModulesBesideTheProgram) {
    const QDir folder(qEnvironmentVariable("SWOON_GAME_DIR"));
    ASSERT_TRUE(folder.exists(QStringLiteral("swooncraft")));
    const QString sound = moduleFile(soundModuleName());
    const QString browser = moduleFile(browserModuleName());
    ASSERT_FALSE(sound.isEmpty());
    ASSERT_FALSE(browser.isEmpty());
    QPluginLoader speakers(sound), browsers(browser);
    EXPECT_NE(qobject_cast<SoundOutput*>(speakers.instance()), nullptr)
        << speakers.errorString().toStdString();
    EXPECT_NE(qobject_cast<BrowserStarter*>(browsers.instance()), nullptr)
        << browsers.errorString().toStdString();
}

} // namespace
