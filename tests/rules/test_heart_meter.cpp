// The heart meter: the hearts and the number, losing below 1, winning at 100 with its score.
#include "game_fixture.h"

// Feeds heart rates to display_heart on a started game and reads the results from the recording
// screen and the program state. A rate passes through two paths: the argument is drawn as hearts
// and a number, while program.heartrate decides whether a popup ends the game. The table tests
// reuse one game, so every row resets game_over and clears the log before showing its rate.
class HeartMeter : public GameFixture {
  protected:
    void SetUp() override { start(); }

    void show(i16 hr) {
        program.heartrate = hr;
        game.display_heart(hr);
    }
};

TEST_F(HeartMeter, HeartsNumberAndVerdict) {
    // Hearts are a fifth of the rate, rounded: 97 / 5 = 19.4 gives 19, 98 / 5 = 19.6 gives 20.
    // Number and hearts stay within 0 to 100 and 0 to 20.
    const struct {
        i16 hr;
        int hearts;
        const char* number;
        const char* popup; // nullptr: the game goes on
    } cases[] = {
        {2, 0, "2", nullptr},      {3, 1, "3", nullptr},      {10, 2, "10", nullptr},
        {97, 19, "97", nullptr},   {98, 20, "98", nullptr},   {99, 20, "99", nullptr},
        {1, 0, "1", nullptr},      {0, 0, "0", "Form8"},      {-4, 0, "0", "Form8"},
        {100, 20, "100", "Form3"}, {120, 20, "100", "Form3"}, {32767, 20, "100", "Form3"},
        {-32768, 0, "0", "Form8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hr);
        // An earlier row may have ended the game, and a finished game is no longer judged.
        program.game_over = false;
        game.m.spent = 5; // some payment always comes before a win
        screen.clearLog();
        show(c.hr);
        EXPECT_EQ(screen.hearts, c.hearts);
        EXPECT_EQ(screen.heartNumber, c.number);
        EXPECT_EQ(screen.popups, c.popup ? QStringList{c.popup} : QStringList{});
        EXPECT_EQ(program.game_over, c.popup != nullptr);
    }
}

TEST_F(HeartMeter, OnceTheGameIsOverNothingIsJudged) {
    for (i16 hr : {i16{-4}, i16{0}, i16{100}, i16{150}}) {
        program.game_over = true;
        // A marker value: a win judged again at 100 or 150 would overwrite it.
        program.win_score = 7;
        screen.clearLog();
        show(hr);
        EXPECT_TRUE(screen.popups.isEmpty()) << hr;
        EXPECT_EQ(program.win_score, 7);
        EXPECT_TRUE(program.game_over);
        EXPECT_EQ(screen.calls.size(), 1); // the meter alone
    }
}

TEST_F(HeartMeter, WinScoresDaysMovesAndMoney) {
    // The score is 10000000000 / (day * moves * spent) with the fraction dropped: 20 * 60 * 700 =
    // 840000 gives 11904.76, so 11904.
    const struct {
        i16 day, moves, spent;
        double score;
        const char* scoreText;
    } cases[] = {
        {15, 50, 400, 33333, "33333"},
        {20, 60, 700, 11904, "11904"},
        {1, 1, 1, 10000000000.0, "10000000000"},
        {29, 32767, 32767, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreText);
        program.game_over = false;
        program.Pname = "Bob";
        game.m.day = c.day;
        game.m.moves = c.moves;
        game.m.spent = c.spent;
        screen.clearLog();
        show(100);

        const QStringList expected = {
            QString("hearts 20 100"),
            QString("winlabel money Total Money Spent $%1").arg(c.spent),
            QString("winlabel days Total Days %1").arg(c.day),
            QString("winlabel score Your Score : ") + c.scoreText,
            "popup Form3",
        };
        // Comparing the whole log also fixes the order: the labels are filled before the popup
        // opens.
        EXPECT_EQ(screen.calls, expected);
        EXPECT_EQ(program.win_score, c.score);
        EXPECT_EQ(program.win_name, "Bob");
        EXPECT_EQ(program.win_days, c.day);
        EXPECT_EQ(program.win_spent, static_cast<qint64>(c.spent) * 10000);
        EXPECT_TRUE(program.game_over);
    }
}

TEST_F(HeartMeter, TheMeterShowsTheArgumentTheVerdictTheState) {
    program.heartrate = 50;
    // A verdict taken from the argument 0 would open Form8; the state's 50 neither wins nor loses.
    game.display_heart(0);
    EXPECT_EQ(screen.heartNumber, "0");
    EXPECT_TRUE(screen.popups.isEmpty());
    EXPECT_FALSE(program.game_over);
}
