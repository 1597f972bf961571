// Gifts: the price bands, her marks, the order of effect and payment, and the buy-off check.
#include "scripted_game.h"

namespace {

// Gives one gift at a time through giftBranch, which shows her reaction, takes the payment and
// then makes the buy-off check. Rows count from 1 in give() and mark(), and give() subtracts 1 for
// the list. Tests that keep affection at 65 or below leave the buy-off check out of play, however
// large the share spent on gifts.
class GiftRules : public ScriptedGame {
  protected:
    void SetUp() override { fresh(); }

    void fresh() {
        newGame();
        game.m.money = 5000;
    }

    void give(int row) {
        game.m.listIndex = row - 1;
        game.giftBranch();
    }

    QString& mark(int row) { return game.m.gifts[row][3]; }

    static QString dialogue(const QString& her) {
        return lines({"Bob: I got something for you.", "Samantha:" + her});
    }
};

// Prices under 100 are divided by 21, those from 100 to 500 by 50 and those above by 70, so a
// dearer gift can earn less: $99 ends at 15 but $100 at 12. The price is replaced in the table as
// text, which is how the model holds it.
TEST_F(GiftRules, ThePriceBandSetsTheGain) {
    struct Case {
        const char* price;
        i16 after; // from 10 with looks 0
    };
    const Case cases[] = {{"99", 15},   // 99 / 21 = 4.71
                          {"100", 12},  // 100 / 50
                          {"500", 20},  // 500 / 50
                          {"501", 17}}; // 501 / 70 = 7.16
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        fresh();
        game.m.looks = 0;
        game.m.gifts[1][2] = c.price;
        give(1);
        EXPECT_EQ(program.heartrate, c.after);
        EXPECT_EQ(game.m.money, 5000 - QString(c.price).toInt());
    }
}

TEST_F(GiftRules, TheWorkedExamplesAtLooksFifty) {
    // Looks add looks / 25 whatever the gift, so 2 at the starting 50. Row 1 costs $40: 10 + 1.905
    // + 2 = 13.905, which gives 14. Row 9 costs $700: 10 + 10 + 2 = 22.
    const std::pair<int, i16> cases[] = {{1, 14}, {5, 14}, {11, 43}, {9, 22}};
    for (const auto& [row, after] : cases) {
        SCOPED_TRACE(row);
        fresh();
        give(row);
        EXPECT_EQ(program.heartrate, after);
        EXPECT_EQ(game.m.talk, dialogue(" I like it thank you!"));
    }
}

// The 12 for a liked gift replaces the share from its price, and giving it turns the mark to "n",
// so the second one is worth only its price.
TEST_F(GiftRules, ALikedGiftEarnsItsBonusOnce) {
    mark(8) = "+";
    give(8);
    EXPECT_EQ(program.heartrate, 24); // 10 + 12 + 2
    EXPECT_EQ(game.m.talk, dialogue(" Thank you so much. You remembered!"));
    EXPECT_EQ(mark(8), "n");
    give(8);
    EXPECT_EQ(program.heartrate, 32); // 24 + 300 / 50 + 2
    EXPECT_EQ(game.m.talk, dialogue(" I like it thank you!"));
}

// The mark stays "-" after the gift, so the second costs her affection as much as the first. Both
// are still paid for and counted in gift_spent.
TEST_F(GiftRules, ADislikedGiftCostsHerAffectionEveryTime) {
    struct Case {
        int row;
        int change;
        const char* her;
    };
    const Case cases[] = {
        {2, -7, " But I told you I'm allergic to chocolates!!! "},
        {3, -4, " Thanks, but I told you I don't like reading! "},
        {4, -3, " Thanks, but I told you I don't like listening to this stuff."},
        {7, -2, " Thanks, didn't I tell you this is such a sexist gift."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        fresh();
        program.heartrate = 40;
        mark(c.row) = "-";
        give(c.row);
        give(c.row);
        EXPECT_EQ(program.heartrate, 40 + 2 * c.change); // no looks bonus
        EXPECT_EQ(game.m.talk, dialogue(c.her));
        EXPECT_EQ(mark(c.row), "-");
        EXPECT_EQ(game.m.gift_spent, 2 * game.m.gifts[c.row][2].toInt());
    }
}

// He has exactly the price, which is enough. Her answer and the hearts come before the payment,
// and a gift uses no dice and no day.
TEST_F(GiftRules, HerReactionIsShownBeforeTheGiftIsPaid) {
    game.m.money = 40;
    game.m.work_count = 3;
    give(1);
    EXPECT_EQ(screen.calls,
              QStringList({"talk " + dialogue(" I like it thank you!"), "hearts 3 14",
                           "label money_lbl Bank Balance: $0", "sound cashrg.wav", "rows 0"}));
    EXPECT_EQ(game.m.spent, 40);
    EXPECT_EQ(game.m.gift_spent, 40);
    EXPECT_EQ(game.m.work_count, 0);
    EXPECT_EQ(game.m.day, 1);
    EXPECT_TRUE(draws().empty());
}

TEST_F(GiftRules, AGiftHeCannotPayIsRefused) {
    game.m.money = 39;
    game.m.work_count = 3;
    // The liked mark shows that a refused gift does not use up its bonus.
    mark(2) = "+";
    give(2);
    EXPECT_EQ(screen.calls, QStringList({"sound humpf.wav",
                                         "popup Form11 You ain't got the dough Bro!", "rows 0"}));
    EXPECT_EQ(game.m.money, 39);
    EXPECT_EQ(program.heartrate, 10);
    EXPECT_EQ(game.m.spent, 0);
    EXPECT_EQ(mark(2), "+");
    EXPECT_EQ(game.m.work_count, 0); // it still interrupts the run of job-board visits
}

// Affection reaches 100 and the win is scored before the payment, so the score shows the earlier
// $30 alone. Paying then brings gifts to 150 of 180, about 83%, and the check takes 10 off.
TEST_F(GiftRules, AWinningGiftIsScoredWithoutItsOwnPrice) {
    game.m.spent = 30;
    program.heartrate = 95;
    give(6);                                // roses: 95 + 3 + 2
    EXPECT_EQ(program.heartrate, 100 - 10); // the buy-off check still follows the win
    EXPECT_EQ(screen.winLabels[WinLabel::money], "Total Money Spent $30");
    // win_spent holds the sum multiplied by 10000, unlike spent.
    EXPECT_EQ(program.win_spent, 30 * 10000);
    EXPECT_EQ(game.m.spent, 180);
    EXPECT_EQ(screen.popups,
              QStringList({"Form3", "Form11: Samantha: Are you tring to buy me off!!!"}));
}

// Affection falls from 5 to -2 and the lose screen opens, but giftBranch carries on to the
// payment.
TEST_F(GiftRules, ADislikedGiftThatLosesTheGameIsStillPaid) {
    program.heartrate = 5;
    mark(2) = "-";
    give(2);
    EXPECT_EQ(screen.popups, QStringList{"Form8"});
    EXPECT_EQ(game.m.money, 5000 - 40);
    EXPECT_EQ(game.m.gift_spent, 40);
}

// Two conditions must both hold: gifts above 80% of all spending, and affection above 65. The
// check then takes 10 off affection and lowers gift_spent by gift_spent / (affection / 8), using
// the reduced affection. For the last case, 70 becomes 60, 60 / 8 = 7.5, 420 / 7.5 = 56, and 420 -
// 56 = 364.
TEST_F(GiftRules, TheBuyOffCheckWeighsGiftsAgainstAllSpending) {
    struct Case {
        i16 spent, giftSpent, heartrate;
        bool fires;
        i16 heartAfter, giftAfter;
    };
    const Case cases[] = {
        {50, 40, 70, false, 70, 40}, // exactly 80% is not more
        {50, 41, 66, true, 56, 35},  // 41 - 41 / 7 = 35.14
        {50, 45, 65, false, 65, 45}, // 65 never fires
        {50, 45, 90, true, 80, 40},  // 40.5 goes to the even 40
        {480, 420, 70, true, 60, 364},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.giftSpent << " of " << c.spent << " at " << c.heartrate);
        fresh();
        game.m.spent = c.spent;
        game.m.gift_spent = c.giftSpent;
        program.heartrate = c.heartrate;
        game.BuyOffCheck();
        EXPECT_EQ(program.heartrate, c.heartAfter);
        EXPECT_EQ(game.m.gift_spent, c.giftAfter);
        if (c.fires) {
            EXPECT_EQ(
                screen.calls,
                QStringList({"sound sigh.wav",
                             "popup Form11 Samantha: Are you tring to buy me off!!!",
                             QString("hearts %1 %2").arg(c.heartAfter / 5).arg(c.heartAfter)}));
        } else {
            EXPECT_TRUE(screen.calls.isEmpty());
        }
    }
}

// Before this gift neither condition held: affection was 60 and nothing had gone on gifts. The
// check fires only because it runs after both the gain and the payment, as the order of the two
// sounds confirms.
TEST_F(GiftRules, TheBuyOffCheckCountsTheGiftJustPaid) {
    game.m.spent = 10;
    program.heartrate = 60;
    give(9); // the dress: 60 + 10 + 2 = 72, and 700 of 710 spent went on gifts
    EXPECT_EQ(program.heartrate, 62);
    EXPECT_EQ(game.m.gift_spent, 700 - 90); // 700 / (62 / 8) = 90.3
    EXPECT_EQ(screen.sounds, QStringList({"cashrg.wav", "sigh.wav"}));
}

} // namespace
