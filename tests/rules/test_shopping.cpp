// Shopping: what each thing does to his looks, brains or luck, and what it costs.
#include "scripted_game.h"

namespace {

// Buys things from the shopping list and checks the effect on his looks, brains or luck and on his
// money. shop() takes the usual way, opening the list and pressing a row, while two tests set the
// list up by hand to leave out the random events of opening it. A purchase closes a share of the
// gap between the current value and 100, so gains shrink as the value rises.
class ShoppingRules : public ScriptedGame {
  protected:
    void shop(int row) {
        // Neither event can happen on its highest draw: for luck from 0 to 100 both ranges are at
        // least 10, above the 9 and the 3 they need.
        game.Command5_Click(); // no money found, no fine: the draws give their n
        press(row - 1);
    }
};

TEST_F(ShoppingRules, TheWorkedValues) {
    enum Stat { looks, smart, luck };
    struct Case {
        Stat stat;
        double before;
        int row;
        double after;
    };
    // Row 1 adds 15% of the gap: 50 + 7.5 = 57.5, then 57.5 + 6.375 = 63.875. Luck is a whole
    // number and rounds halves to even: row 10 adds 5%, so 50 gives 52.5 and stores 52, 70 gives
    // 71.5 and stores 72, and 90 gives 90.5 and stays 90.
    const Case cases[] = {
        {looks, 50, 1, 57.5}, {looks, 57.5, 1, 63.875}, {smart, 40, 6, 55},    {luck, 50, 10, 52},
        {luck, 70, 10, 72},   {luck, 90, 10, 90},       {luck, 50, 3, 69},     {luck, 50, 5, 62},
        {luck, 99, 10, 99},   {luck, 100, 3, 100},      {smart, -10, 9, -4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.before);
        newGame();
        game.m.money = 1000;
        // Luck is an i16, which a double reference cannot bind to, so it is set and checked
        // separately and this reference goes unused for it.
        double& stat = c.stat == looks ? game.m.looks : game.m.smart;
        if (c.stat == luck)
            game.m.luck = static_cast<i16>(c.before);
        else
            stat = c.before;
        shop(c.row);
        if (c.stat == luck) {
            EXPECT_EQ(game.m.luck, c.after);
            EXPECT_EQ(screen.luckBar, c.after);
        } else {
            EXPECT_DOUBLE_EQ(stat, c.after); // the fraction is kept
        }
        EXPECT_EQ(game.m.money, 1000 - game.m.items[c.row][2].toInt());
        EXPECT_EQ(screen.sounds, QStringList{"cashrg.wav"});
        EXPECT_TRUE(screen.listRows.isEmpty());
    }
}

TEST_F(ShoppingRules, TheBrainsBarShowsTheStoredValuePlusTen) {
    game.m.money = 1000;
    shop(6); // the encyclopaedia takes the stored 40 to 55
    EXPECT_EQ(screen.brainsBar, 65);
}

TEST_F(ShoppingRules, EachPurchaseGainsLessAndNeverPassesOneHundred) {
    game.m.money = 10000;
    // Larger than a first gain can be, so the first comparison holds. Twenty jackets cost $7000,
    // within his $10000.
    double gain = 100;
    for (int i = 0; i < 20; ++i) {
        const double before = game.m.looks;
        shop(2); // the jacket, $350
        EXPECT_LT(game.m.looks - before, gain);
        EXPECT_LT(game.m.looks, 100.0);
        gain = game.m.looks - before;
    }
}

TEST_F(ShoppingRules, APriceEqualToHisMoneyIsAffordable) {
    game.m.money = 150;
    shop(1);
    EXPECT_EQ(game.m.money, 0);
    EXPECT_DOUBLE_EQ(game.m.looks, 57.5);
}

TEST_F(ShoppingRules, OneDollarShortHeIsScoldedAndNothingChanges) {
    game.m.money = 149;
    game.m.listIndex = 0;
    game.m.listRows = QStringList{"sunglasses"};
    game.m.listTitle = titles::items;
    game.shoppingBranch();
    EXPECT_EQ(
        screen.calls,
        QStringList({"sound humpf.wav",
                     "popup Form11 Are you expecting your mother to pay for this!!", "rows 0"}));
    EXPECT_EQ(game.m.money, 149);
    EXPECT_DOUBLE_EQ(game.m.looks, 50);
}

TEST_F(ShoppingRules, ShoppingLeavesHerAndTheCalendarAlone) {
    game.m.money = 1000;
    program.game_over = true; // the branch does not look at it
    game.m.listTitle = titles::items;
    // Blank rows are enough: the purchase goes by the selected index, not by the row's text.
    game.m.listRows = QStringList(11, QString());
    press(9);
    EXPECT_EQ(game.m.luck, 52);
    // Purchases for himself do not count as money spent, one of the factors that lower the score.
    EXPECT_EQ(game.m.spent, 0);
    EXPECT_EQ(game.m.day, 1);
    EXPECT_EQ(program.heartrate, 10);
    EXPECT_TRUE(draws().empty());
}

} // namespace
