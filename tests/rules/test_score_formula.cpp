// The score, worked from the left one factor at a time: each step's rounding counts.
#include "scripted_game.h"

namespace {

using ScoreFormula = ScriptedGame;

TEST_F(ScoreFormula, IsWorkedLeftToRight) {
    struct Case {
        i16 day, moves, spent;
        const char* score;
    };
    const Case cases[] = {
        {5, 16, 625, "199999"}, // 10 000 000 000 / 50 000 would be 200000
        {15, 50, 400, "33333"},
        {20, 60, 700, "11904"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        newGame();
        game.m.day = c.day;
        game.m.moves = c.moves;
        game.m.spent = c.spent;
        program.heartrate = 100;
        game.display_heart(program.heartrate);
        EXPECT_EQ(screen.winLabels[WinLabel::score], QString("Your Score : ") + c.score);
        EXPECT_EQ(program.win_score, QString(c.score).toDouble());
    }
}

} // namespace
