// Asking her out does not look at the end of the game: her answer is the same after it.
#include "scripted_game.h"

namespace {

using AskOutAfterGameOver = ScriptedGame;

TEST_F(AskOutAfterGameOver, SheAnswersAsSheWouldBefore) {
    struct Case {
        i16 heartrate; // she needs 21
        bool accepted;
        QString her;
    };
    const Case cases[] = {
        {21, true, "Samantha: OK. Come pick me up at 8.00 this Friday."},
        {20, false, "Samantha: Nope."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heartrate);
        newGame();
        game.Command2_Click();
        program.game_over = true;
        program.heartrate = c.heartrate;
        screen.clearLog();
        if (!c.accepted)
            script({5});
        game.ask_out_cmd_Click();
        EXPECT_EQ(program.said_yes, c.accepted);
        EXPECT_EQ(screen.takeHerOutEnabled, c.accepted);
        EXPECT_FALSE(screen.askOutVisible);
        EXPECT_EQ(game.m.talk.split("\r\n").value(1), c.her);
        EXPECT_TRUE(screen.popups.isEmpty());
    }
}

} // namespace
