// A gift's gain with fractional looks (as shopping leaves them): the whole sum is rounded once.
#include "scripted_game.h"

namespace {

class GiftGainRounding : public ScriptedGame {
  protected:
    // Latest Sunglasses ($150) close 15% of the gap to 100: looks 50 become 57.5.
    void buySunglasses() {
        game.m.money = 150;
        game.m.listIndex = 0;
        game.shoppingBranch();
        ASSERT_EQ(game.m.looks, 57.5);
        game.m.money = 5000; // any gift is within his means
    }
};

TEST_F(GiftGainRounding, TheSumOfAffectionPriceShareAndLooksShareIsRoundedOnce) {
    struct Case {
        int row;
        const char* markSet;
        i16 after; // from 10; looks 57.5 add 2.3
    };
    const Case cases[] = {
        {3, "n", 15},  // 10 + 2.381 + 2.3 = 14.681 (12 + 2.3 if the price share were rounded)
        {11, "n", 44}, // 10 + 31.429 + 2.3 = 43.729 (41 + 2.3 if it were)
        {1, "n", 14},  // 10 + 1.905 + 2.3 = 14.205
        {3, "+", 24},  // 10 + 12 + 2.3 = 24.3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " mark " << c.markSet);
        newGame();
        buySunglasses();
        game.m.gifts[c.row][3] = c.markSet;
        program.heartrate = 10;
        game.m.listIndex = c.row - 1;
        game.giftBranch();
        EXPECT_EQ(program.heartrate, c.after);
    }
}

} // namespace
