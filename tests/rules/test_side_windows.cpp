// What follows when a side window reports: a pop-up's OK, the complaints' texts, the win and
// lose screens, the guide's OK.
#include "game_fixture.h"

// Checks the game's side-window rules without opening a window: a test calls the game's handler
// for a window's loading or closing, then checks what it returned, the shared program variables
// and the calls the recording screen logged. Every test begins with a started game. Tables of
// cases run within that one game, so a case first sets the variables and clears the log that an
// earlier case may have changed.
class SideWindows : public GameFixture {
  protected:
    void SetUp() override { start(); }
};

TEST_F(SideWindows, APopupsOkCostsHerWhatItsEventDid) {
    struct Case {
        Popup which;
        i16 after;
    };
    // From 50, Form4 costs 5 while Form9 and Form10 cost 10 each; the other pop-ups cost nothing.
    const Case cases[] = {
        {Popup::Form3, 50},  {Popup::Form4, 45},  {Popup::Form6, 50},
        {Popup::Form7, 50},  {Popup::Form8, 50},  {Popup::Form9, 40},
        {Popup::Form10, 40}, {Popup::Form11, 50}, {Popup::Form12, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RecordingScreen::name(c.which).toStdString());
        program.heartrate = 50;
        screen.clearLog();
        game.popupClosed(c.which);
        EXPECT_EQ(program.heartrate, c.after);
        // The meter gets a fifth of her affection and the affection itself: 45 gives "hearts 9
        // 45", 40 gives "hearts 8 40".
        const QStringList meter = {QString("hearts %1 %2").arg(c.after / 5).arg(c.after)};
        // An OK that costs nothing must not even redraw the meter, so the whole log has to be
        // empty.
        EXPECT_EQ(screen.calls, c.after == 50 ? QStringList{} : meter);
    }
}

TEST_F(SideWindows, AnOkThatTakesHerBelowOneLosesTheGameOnce) {
    // Form4 takes 5, so 5 becomes 0, the highest value that loses.
    program.heartrate = 5;
    game.popupClosed(Popup::Form4);
    EXPECT_EQ(program.heartrate, 0);
    EXPECT_EQ(screen.calls, (QStringList{"hearts 0 0", "popup Form8"}));
    EXPECT_TRUE(program.game_over);

    // Once the game is over her affection still falls, to the limit, and nothing is judged.
    program.heartrate = -32760;
    screen.clearLog();
    game.popupClosed(Popup::Form10);
    // -32760 less 10 would be -32770, past the lowest 16-bit value, so the fall stops at -32768
    // instead of wrapping round to a positive number.
    EXPECT_EQ(program.heartrate, -32768);
    // The meter is drawn at 0 for a negative affection, and no second Form8 appears.
    EXPECT_EQ(screen.calls, QStringList{"hearts 0 0"});
}

TEST_F(SideWindows, HerComplaintsCarryHerName) {
    const QString ignored = " You are IGNORING me!! You only care about work work work...";
    const QString bored = " You are getting a bit BORING!! we do the samething alot";
    // With an empty name the text still starts with the colon.
    for (const QString& her : {QStringLiteral("Julia"), QString()}) {
        program.Gname = her;
        EXPECT_EQ(game.complaint(Popup::Form9), her + ":" + ignored);
        EXPECT_EQ(game.complaint(Popup::Form10), her + ":" + bored);
        EXPECT_EQ(game.complaint(Popup::Form4), QString());
    }
}

TEST_F(SideWindows, TheWinScreenKissesHimByNameAndItsOkMarksTheWinAsNew) {
    struct Case {
        QString Pname;
        bool sounds;
        QString loveLine;
        QStringList calls;
    };
    const Case cases[] = {
        {"Bob", true, "OHH ... Bob I Love you!!!", {"sound kiss.wav"}},
        {"", true, "OHH ...  I Love you!!!", {"sound kiss.wav"}}, // two blanks in a row
        {"Bob", false, "OHH ... Bob I Love you!!!", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pname.toStdString() + (c.sounds ? " with sounds" : " silent"));
        program.Pname = c.Pname;
        program.snd_on = c.sounds;
        // The case before left this set through winScreenClosed; cleared here, it shows that
        // loading alone does not mark the win.
        program.new_score = false;
        screen.clearLog();
        EXPECT_EQ(game.winScreenLoaded(), c.loveLine);
        EXPECT_EQ(screen.calls, c.calls);
        EXPECT_FALSE(program.new_score);
        game.winScreenClosed();
        EXPECT_TRUE(program.new_score);
    }
}

TEST_F(SideWindows, TheTopTwentyTableTakesTheMarkedWinOnce) {
    program.win_name = "Bob";
    program.win_score = 33333;
    program.win_days = 15;
    // Too large for 16 bits, so the check below also shows that the sum arrives whole.
    program.win_spent = 4000000;
    EXPECT_EQ(takeNewScore(program), std::nullopt); // not marked: the menu's table
    game.winScreenClosed();
    const std::optional<NewScore> taken = takeNewScore(program);
    // Fatal on failure, because the lines below dereference the optional.
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->name, "Bob");
    EXPECT_EQ(taken->score, 33333);
    EXPECT_EQ(taken->days, 15);
    EXPECT_EQ(taken->spent, 4000000);
    // Taking the win clears its mark, which is why the second take finds nothing although the
    // win's values were never reset.
    EXPECT_FALSE(program.new_score);
    EXPECT_EQ(takeNewScore(program), std::nullopt);
}

TEST_F(SideWindows, TheLoseScreenSighsWhileSoundsAreOn) {
    for (bool sounds : {true, false}) {
        program.snd_on = sounds;
        screen.clearLog();
        game.loseScreenLoaded();
        EXPECT_EQ(screen.calls, sounds ? QStringList{"sound sigh_m.wav"} : QStringList{});
    }
}

TEST_F(SideWindows, TheGuideOpensAtTheFirstActivationOfARunWhenTheSettingIsOne) {
    struct Case {
        const char* what;
        std::optional<i16> setting; // nullopt: none could be read
        bool due;
    };
    const Case cases[] = {
        {"one", 1, true},
        {"zero", 0, false},
        {"another value", 257, false},
        {"none", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the program back before its first activation; otherwise only the first case would
        // read the setting.
        program.tute_checked = 0;
        program.tute_show = 0;
        int reads = 0;
        // Counts its calls, so the test can tell a remembered answer from a second reading.
        const auto read = [&] {
            ++reads;
            return c.setting;
        };
        // Only exactly 1 opens the guide: 257, whose low byte is also 1, does not.
        EXPECT_EQ(game.guideDueAtStart(read), c.due);
        EXPECT_EQ(program.tute_show, c.setting.value_or(0));
        // Later activations, also of a new main window, neither read nor open it.
        EXPECT_FALSE(game.guideDueAtStart(read));
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(program.tute_checked, 1);
    }
}

TEST_F(SideWindows, TheGuidesOkStoresZeroOnlyWhenTicked) {
    program.tute_show = 1;
    // An empty result means there is nothing to store, so the setting stays as it was.
    EXPECT_EQ(game.guideClosed(false), std::nullopt);
    EXPECT_EQ(program.tute_show, 1);
    EXPECT_EQ(game.guideClosed(true), 0);
    EXPECT_EQ(program.tute_show, 0);
}
