// A date he cannot pay for, from the open list: the list goes, the dialogue stays as it was.
#include "scripted_game.h"

namespace {

using RefusedDate = ScriptedGame;

TEST_F(RefusedDate, ClearsTheOpenListAndWritesNoDialogue) {
    const int dearRows[] = {1, 7, 10}; // $120, $140, $75 against his $50
    for (const int row : dearRows) {
        SCOPED_TRACE(row);
        newGame();
        script({1, 1}); // no money found, no cat
        game.Command3_Click();
        ASSERT_EQ(screen.listRows.size(), 11);
        game.Do_List_Click(row - 1);
        screen.clearLog();
        script({1}); // no fine
        game.cmd_ok_Click();
        EXPECT_EQ(screen.popups,
                  QStringList{"Form11: Hey...BUDDY are you expecting her to pay for this !!!!"});
        EXPECT_TRUE(screen.listRows.isEmpty());
        EXPECT_TRUE(game.m.listRows.isEmpty());
        EXPECT_EQ(callsOf({"talk", "hearts", "sound"}), QStringList{});
        EXPECT_EQ(game.m.talk, QString());
        EXPECT_EQ(game.m.money, 50);
        EXPECT_EQ(game.m.day, 1);
    }
}

} // namespace
