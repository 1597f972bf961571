// The movie's outcomes when his looks count: its two gains take a share of them, its three
// losses never do.
#include "scripted_game.h"

namespace {

using MovieWithLooks = ScriptedGame;

TEST_F(MovieWithLooks, OnlyTheGainsAddAShareOfHisLooks) {
    struct Case {
        const char* markSet;
        int draw;
        i16 after; // from 40 at looks 50
    };
    const Case cases[] = {
        {"n", 1, 37}, // -3 alone
        {"n", 2, 48}, // 40 + 5 + 2.5 = 47.5, halves to even
        {"n", 3, 52}, // 40 + 8 + 4
        {"n", 4, 35}, // -5 alone
        {"-", 2, 33}, // -7 alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.markSet << " " << c.draw);
        newGame();
        game.m.money = 100;
        program.heartrate = 40;
        game.m.places[2][3] = c.markSet;
        script({1, 1, c.draw}); // no fine, the film, the outcome
        game.m.listIndex = 1;
        game.placesBranch();
        EXPECT_EQ(program.heartrate, c.after);
        EXPECT_EQ(screen.heartNumber, QString::number(c.after));
    }
}

} // namespace
