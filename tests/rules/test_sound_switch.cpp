// Sounds: played only while switched on, the cat to its end, and the menu's switch.
#include "game_fixture.h"

// Checks that PlayWav reaches the screen only while program.snd_on is true, and that
// sndenable_Click keeps snd_on and the menu's mark equal. SetUp starts a game first, so each test
// works on a running one with sounds on.
class SoundSwitch : public GameFixture {
  protected:
    void SetUp() override { start(); }
};

TEST_F(SoundSwitch, PlaysOnlyWhileOn) {
    game.PlayWav("dinner.wav");
    game.PlayWav("cat.wav");
    EXPECT_EQ(screen.calls, (QStringList{"sound dinner.wav", "sound cat.wav wait"}));

    screen.clearLog();
    program.snd_on = false;
    game.PlayWav("dinner.wav");
    game.PlayWav("cat.wav");
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(SoundSwitch, TheMarkDecides) {
    const struct {
        bool markBefore, sndBefore, after;
    } cases[] = {
        {true, true, false}, {false, false, true}, {true, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        program.snd_on = c.sndBefore;
        // The argument is the mark as it stood before the click, and the new state is its opposite
        // whatever snd_on held: mark true with sounds already off still ends in off.
        game.sndenable_Click(c.markBefore);
        EXPECT_EQ(program.snd_on, c.after);
        EXPECT_EQ(screen.soundsChecked, c.after);
    }
}

TEST_F(SoundSwitch, TwoClicksLeaveItAsItWas) {
    game.sndenable_Click(screen.soundsChecked);
    game.sndenable_Click(screen.soundsChecked);
    EXPECT_TRUE(program.snd_on);
    EXPECT_TRUE(screen.soundsChecked);
}

TEST_F(SoundSwitch, PlayAgainSwitchesThemOnAgain) {
    game.sndenable_Click(true);
    ASSERT_FALSE(program.snd_on);
    game.rstart_Click({"Bob", 50, 50, 50});
    EXPECT_TRUE(program.snd_on);
    EXPECT_TRUE(screen.soundsChecked);
    game.Command3_Click();
    EXPECT_EQ(screen.sounds.last(), "doorbell.wav");
}
