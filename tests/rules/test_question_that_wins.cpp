// A question at 99: her warming wins the game, and the rest of the question still follows.
#include "scripted_game.h"

namespace {

using QuestionThatWins = ScriptedGame;

TEST_F(QuestionThatWins, TheWarmingWinsAndTheAnswerItsMarksAndARepeatsFallStillFollow) {
    struct Case {
        const char* what;
        bool repeated;
        i16 after;
        QString her;
        const char* mark; // the drama's mark afterwards
    };
    const Case cases[] = {
        {"a new question liked", false, 100, "Samantha: Are you kidding! I love his work", "+"},
        {"a repeated question", true, 92,
         "Samantha: You asked me that before! You don't remember anything about me.", "n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newGame();
        game.m.questions[3].asked = c.repeated;
        program.heartrate = 99;
        game.Command2_Click();
        screen.clearLog();
        script({3}); // her liking answer, when it is drawn
        game.Do_List_Click(3);
        game.cmd_ok_Click();

        EXPECT_EQ(screen.popups, QStringList{"Form3"});
        EXPECT_TRUE(program.game_over);
        EXPECT_EQ(program.win_name, "Bob");
        EXPECT_EQ(screen.winLabels[WinLabel::score],
                  "Your Score : 1000000000"); // day 1, 2 moves, $5
        EXPECT_EQ(program.heartrate, c.after);
        EXPECT_EQ(game.m.talk, lines({"Bob: Are you into Quillmore's works?", c.her}));
        EXPECT_EQ(game.m.places[8][3], c.mark);
        EXPECT_EQ(draws(), c.repeated ? std::vector<int>{} : std::vector<int>{10});
        EXPECT_EQ(screen.sounds.contains("sigh.wav"), c.repeated);
    }
}

} // namespace
