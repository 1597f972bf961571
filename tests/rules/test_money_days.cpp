// Money and days, the month's end, her complaints and the three random events.
#include "scripted_game.h"

#include <functional>

namespace {

// Checks the bookkeeping of money and days and the random events that hang on them, by comparing
// the full list of screen calls, so both the content and the order of the effects are fixed. The
// events take their draws from script(), and their odds depend on luck. Most of the loops reuse
// one game, so they set the fields a case depends on and clear the log before acting.
// program.game_over silences the events and pop-ups but not the draws or the day count.
const QString monthText =
    QStringLiteral(" Hey Pal! you've been at it for a month. I think you should give up!!!");

class MoneyDayRules : public ScriptedGame {};

TEST_F(MoneyDayRules, MoneyIsBookedAndShownAtOnceAndHeldAtTheLimit) {
    // The balance starts at 50 and has no floor at zero: 50 - 5 = 45, then 45 - 60 = -15, shown as
    // "$-15".
    game.AddMoney(-5);
    EXPECT_EQ(game.m.money, 45);
    game.AddMoney(-60);
    EXPECT_EQ(screen.calls, QStringList({"label money_lbl Bank Balance: $45",
                                         "label money_lbl Bank Balance: $-15"}));

    game.m.money = 32700;
    game.AddMoney(100); // found money piling up never wraps round to a debt
    EXPECT_EQ(game.m.money, 32767);
    EXPECT_EQ(screen.labels[Label::money_lbl], "Bank Balance: $32767");
}

TEST_F(MoneyDayRules, TheThirtiethDayEndsTheGameOnce) {
    struct Case {
        i16 dayBefore;
        bool overBefore;
        bool loseScreen;
    };
    // The limit is "30 or later", not "exactly 30": 35 + 1 = 36 still ends a running game. With
    // the game already over, the day label moves on to 30 but no second lose screen appears.
    const Case cases[] = {
        {28, false, false}, {29, false, true}, {29, true, false}, {35, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayBefore);
        game.m.day = c.dayBefore;
        program.game_over = c.overBefore;
        screen.clearLog();
        game.AddDays(1);
        QStringList expected{"label days_lbl Day " + QString::number(c.dayBefore + 1)};
        if (c.loseScreen)
            expected << "popup Form8 " + monthText;
        EXPECT_EQ(screen.calls, expected);
        EXPECT_EQ(program.game_over, c.overBefore || c.loseScreen);
    }
}

TEST_F(MoneyDayRules, SheSighsAtEveryComplaintAndShowsItOnlyWhileTheGameRuns) {
    struct Case {
        const char* kind;
        bool over;
        const char* popup; // nullptr: none
    };
    // The kind must match exactly. "B" and "bw" still bring the sigh, but no pop-up.
    const Case cases[] = {{"b", false, "popup Form10"}, {"w", false, "popup Form9"},
                          {"b", true, nullptr},         {"w", true, nullptr},
                          {"B", false, nullptr},        {"bw", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 over %2").arg(c.kind).arg(c.over).toStdString());
        program.game_over = c.over;
        screen.clearLog();
        game.Complain(c.kind);
        QStringList expected{"sound sigh.wav"};
        if (c.popup)
            expected << c.popup;
        EXPECT_EQ(screen.calls, expected);
    }
    program.game_over = false;
    // Switching sounds off removes only the sigh; the pop-up does not depend on it.
    program.snd_on = false;
    screen.clearLog();
    game.Complain("b");
    EXPECT_EQ(screen.calls, QStringList{"popup Form10"});
}

TEST_F(MoneyDayRules, TheSpeedingFineNeedsAThreeAndMoreThanSixtyDollars) {
    struct Case {
        i16 luck, money;
        int draw;
        bool over;
        bool fined;
    };
    // The draw is out of luck + 10 and only a 3 fines him, so more luck makes the fine rarer: a
    // range of 10 at luck 0, of 110 at luck 100. He must hold more than the $60 it costs: 61
    // leaves 1, while 60 lets him off.
    const Case cases[] = {{50, 61, 3, false, true},  {0, 200, 3, false, true},
                          {50, 60, 3, false, false}, {50, 61, 4, false, false},
                          {50, 61, 3, true, false},  {100, 61, 3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "luck " << c.luck << " money " << c.money);
        game.m.luck = c.luck;
        game.m.money = c.money;
        program.game_over = c.over;
        // The record of draws keeps growing through the loop, so the count beforehand is needed to
        // show that one draw is made per call, even when he is too poor or the game is over.
        // Skipping that draw would shift the scripted values of whatever runs next.
        const std::size_t before = draws().size();
        script({c.draw});
        screen.clearLog();
        game.SpeedingFine();
        ASSERT_EQ(draws().size(), before + 1);
        EXPECT_EQ(draws().back(), c.luck + 10);
        if (c.fined) {
            EXPECT_EQ(game.m.money, c.money - 60);
            EXPECT_EQ(screen.calls, QStringList({"label money_lbl Bank Balance: $" +
                                                     QString::number(c.money - 60),
                                                 "sound police.wav", "popup Form7"}));
        } else {
            EXPECT_EQ(game.m.money, c.money);
            EXPECT_TRUE(screen.calls.isEmpty());
        }
    }
}

TEST_F(MoneyDayRules, FoundMoneyNeedsANineFromOneHundredAndTenLessLuck) {
    struct Case {
        i16 luck;
        int draw;
        bool over;
        bool found;
    };
    // The range is 110 less his luck, so luck helps here: 110 at luck 0, down to 10 at luck 100,
    // where the 9 can still come up.
    const Case cases[] = {{0, 9, false, true},
                          {100, 9, false, true},
                          {50, 9, false, true},
                          {50, 8, false, false},
                          {50, 9, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "luck " << c.luck << " draw " << c.draw);
        game.m.luck = c.luck;
        game.m.money = 50;
        program.game_over = c.over;
        script({c.draw});
        screen.clearLog();
        game.FoundMoney();
        EXPECT_EQ(draws().back(), 110 - c.luck);
        if (c.found) {
            EXPECT_EQ(game.m.money, 150);
            // The sound comes before the new balance here; the speeding fine books the money first
            // and then sounds.
            EXPECT_EQ(screen.calls,
                      QStringList({"sound found.wav", "label money_lbl Bank Balance: $150",
                                   "popup Form6"}));
        } else {
            EXPECT_EQ(game.m.money, 50);
            EXPECT_TRUE(screen.calls.isEmpty());
        }
    }
}

TEST_F(MoneyDayRules, TheCatIsHeardToTheEndBeforeHerPopUp) {
    struct Case {
        i16 luck;
        int draw;
        bool over, sounds;
        QStringList calls;
    };
    // The cat shares the fine's odds, a 3 out of luck + 10. "wait" in the recorded call marks the
    // sound that has to finish before the pop-up; with sounds off the pop-up comes alone.
    const Case cases[] = {{50, 3, false, true, {"sound cat.wav wait", "popup Form4"}},
                          {0, 3, false, false, {"popup Form4"}},
                          {50, 2, false, true, {}},
                          {50, 3, true, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "luck " << c.luck << " draw " << c.draw);
        game.m.luck = c.luck;
        program.game_over = c.over;
        program.snd_on = c.sounds;
        script({c.draw});
        screen.clearLog();
        game.CatAccident();
        EXPECT_EQ(draws().back(), c.luck + 10);
        EXPECT_EQ(screen.calls, c.calls);
        EXPECT_EQ(program.heartrate, 10); // her pop-up's OK takes the points, not the accident
    }
}

// Each action that costs a day can end the month; what follows in the same press still runs.
TEST_F(MoneyDayRules, DayTwentyNinePlusADayFromEachDayCostingAction) {
    struct Case {
        const char* action;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"date at the pub",
         [this] {
             script({1, 5}); // no fine; an ordinary outcome
             game.m.listIndex = 10;
             game.placesBranch();
         }},
        {"third question",
         [this] {
             // Two questions already count, so the next one is the third, which ends the call and
             // costs the day.
             game.m.questions_asked = 2;
             script({1});
             game.m.listIndex = 0;
             game.questionBranch();
         }},
        {"job board",
         [this] {
             game.m.money = 500;
             // Six offers, then a found $100 and a fine that may no longer happen.
             script({11, 11, 11, 11, 11, 11, 9, 3});
             game.Command4_Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A fresh game per action is needed because the previous one ended in a loss, and a
        // finished game would show no lose screen.
        newGame();
        game.m.day = 29;
        c.run();
        EXPECT_EQ(game.m.day, 30);
        EXPECT_EQ(screen.labels[Label::days_lbl], "Day 30");
        EXPECT_TRUE(program.game_over);
        EXPECT_EQ(screen.popups, QStringList{"Form8: " + monthText});
        // Nothing left in the dice shows that the draws after the month's end were still made.
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

} // namespace
