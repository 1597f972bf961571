// Work: the day's offers, the brains each job asks for, and the wage.
#include "scripted_game.h"

namespace {

// Drives the job board with draws written down in advance. visit() scripts the six offers and the
// two draws that follow, then clicks Command4, so the draws are waiting before the click takes
// them. The tests set smart or the day before the visit, press list rows after it, and compare
// money, popups, sounds and the rows left. The last test calls the branch handlers directly with
// row indexes that are out of range.
class WorkRules : public ScriptedGame {
  protected:
    // Visits the job board with the six offers given (true: offered today).
    void visit(std::array<bool, 6> offered) {
        // Scripted in row order, so the first flag belongs to list row 0: an 11 makes the job
        // offered, a 10 does not.
        for (const bool o : offered)
            script({o ? 11 : 10});
        script({1, 1}); // no money found, no fine
        game.Command4_Click();
    }
};

TEST_F(WorkRules, EachJobAsksForMoreBrainsThanItsRequirement) {
    struct Case {
        int row;
        double smart;
        bool paid;
        i16 wage;
    };
    // Rows 2 to 6 are tried at the bound and half a point above it: 25 is refused for row 2 and
    // 25.5 is paid, so equal brains are not enough.
    const Case cases[] = {
        {1, -10, true, 20},   {2, 25, false, 50},  {2, 25.5, true, 50},  {3, 45, false, 75},
        {3, 45.5, true, 75},  {4, 65, false, 100}, {4, 65.5, true, 100}, {5, 75, false, 200},
        {5, 75.5, true, 200}, {6, 85, false, 300}, {6, 85.5, true, 300}, {6, 100, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " smart " << c.smart);
        // The expected balance is 50 plus a single wage, so a wage from the case before must not
        // carry over.
        newGame();
        game.m.smart = c.smart;
        visit({true, true, true, true, true, true});
        screen.clearLog();
        // Case rows count from 1 and list rows from 0, so row 2 presses index 1.
        press(c.row - 1);
        if (c.paid) {
            EXPECT_EQ(game.m.money, 50 + c.wage);
            EXPECT_EQ(callsOf({"label money_lbl", "sound", "popup", "rows"}),
                      QStringList({"label money_lbl Bank Balance: $" + QString::number(50 + c.wage),
                                   "sound money.wav", "rows 0"}));
        } else {
            EXPECT_EQ(game.m.money, 50);
            EXPECT_EQ(callsOf({"label money_lbl", "sound", "popup", "rows"}),
                      QStringList({"sound laff.wav",
                                   "popup Form11 I think my grandma's more qualified!!!"}));
            EXPECT_EQ(screen.listRows.size(), 6); // he may try another job
        }
    }
}

TEST_F(WorkRules, AJobNotOfferedTodayIsRefusedWithoutASound) {
    // 100 lies above the highest bound, 85, so lack of brains can't be the reason for the refusal.
    game.m.smart = 100;
    visit({false, true, true, true, true, false});
    screen.clearLog();
    press(5);
    EXPECT_EQ(screen.popups,
              QStringList{"Form11: Can't you see that this job is NOT available today!!"});
    EXPECT_TRUE(screen.sounds.isEmpty());
    EXPECT_EQ(game.m.money, 50);
    press(0);
    EXPECT_EQ(game.m.money, 50);
}

TEST_F(WorkRules, RefusalsLeaveTheBoardOpenUntilAJobIsPaid) {
    visit({false, true, false, true, false, false}); // smart 40
    // Read after the visit, which costs a day itself, so the comparisons below measure the presses
    // alone.
    const i16 moves = game.m.moves;
    const i16 day = game.m.day;
    const i16 workCount = game.m.work_count;
    program.heartrate = 30;
    game.m.spent = 15;
    screen.clearLog();

    press(0); // pizza: not offered today
    press(3); // tutor: beyond his brains
    EXPECT_EQ(screen.listRows.size(), 6);
    press(1); // parking attendant
    EXPECT_EQ(screen.listRows.size(), 0);
    EXPECT_EQ(screen.popups,
              QStringList({"Form11: Can't you see that this job is NOT available today!!",
                           "Form11: I think my grandma's more qualified!!!"}));
    EXPECT_EQ(game.m.money, 100);
    // Refused presses count as moves too: two refusals and one paid job make three.
    EXPECT_EQ(game.m.moves, moves + 3);
    EXPECT_EQ(game.m.day, day); // the visit cost the day, the work costs none
    EXPECT_EQ(game.m.work_count, workCount);
    EXPECT_EQ(game.m.spent, 15);
    EXPECT_EQ(program.heartrate, 30);
}

TEST_F(WorkRules, AJobStillOpenAfterTheMonthsEndIsPaid) {
    game.m.day = 29;
    visit({true, true, true, true, true, true});
    // The visit on day 29 must already have ended the game, or the payment below would prove
    // nothing about a finished one.
    ASSERT_TRUE(program.game_over);
    press(1);
    EXPECT_EQ(game.m.money, 100);
}

// A press with no row chosen (a new game empties the list under a visible button) is ignored.
TEST_F(WorkRules, EveryBranchIgnoresAPressWithNoRowChosen) {
    void (Game::*const branches[])() = {&Game::placesBranch, &Game::jobBranch,
                                        &Game::questionBranch, &Game::shoppingBranch,
                                        &Game::giftBranch};
    for (auto branch : branches) {
        for (const int index : {-1, 24, 1000}) {
            SCOPED_TRACE(index);
            newGame();
            game.m.job_avail.fill(true);
            game.m.listIndex = index;
            (game.*branch)();
            EXPECT_TRUE(screen.calls.isEmpty());
            EXPECT_TRUE(draws().empty());
            EXPECT_EQ(game.m.money, 50);
            EXPECT_EQ(program.heartrate, 10);
        }
    }
}

} // namespace
