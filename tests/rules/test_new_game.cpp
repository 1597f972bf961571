// A new game: what it draws and in which order, what it resets and what it keeps.
#include "game_fixture.h"

#include <vector>

// Checks the two ways into a game: Form_Load, which brings a new woman, and rstart_Click, which
// keeps her. Both take the name and the three slider values, reset the state in program and
// game.m, and redraw the screen. Draws are queued in dice before the call, since they are used up
// in the order they are asked for. playSomeOfIt() fills the state with values unlike the starting
// ones, so a field that is not reset, or one that is kept on purpose, can be told apart.
class NewGame : public GameFixture {
  protected:
    // Leaves traces of a game played a while, to see which of them a new game wipes.
    void playSomeOfIt() {
        program.new_score = true;
        program.win_name = "Old";
        program.win_score = 12;
        program.win_days = 9;
        program.win_spent = 90000;
        program.tute_show = 1;
        program.snd_on = false;
        program.said_yes = true;
        program.game_over = true;
        program.heartrate = 55;
        game.m.money = 7;
        game.m.day = 12;
        game.m.spent = 80;
        game.m.moves = 33;
        game.m.gift_spent = 40;
        game.m.date_cooldown = 0;
        game.m.last_date[4] = 9;
        game.m.questions_asked = 2;
        game.m.work_count = 3;
        game.m.job_avail[2] = true;
        game.m.places[5][3] = "+";
        game.m.gifts[1][3] = "-";
        game.m.questions[7].asked = true;
        game.m.listTitle = titles::jobs;
        game.m.listRows = {"a", "b"};
        game.m.talk = "Bob: hi";
    }
};

TEST_F(NewGame, NewWomanDrawsFaceThenNameThenNeed) {
    dice.push(7);  // face
    dice.push(8);  // name
    dice.push(15); // date_needed
    game.Form_Load({"  Bob  ", 50, 50, 50});
    // The three ranges differ, so the recorded list proves the order of the draws. Her need is 20
    // plus the last draw, hence 35 here, and lies between 21 and 35.
    EXPECT_EQ(dice.asked(), (std::vector<int>{11, 10, 15}));
    EXPECT_EQ(screen.face, "girl7.bmp");
    EXPECT_EQ(screen.faceTip, "Hi Bob"); // the name is trimmed before the face greets him
    EXPECT_EQ(program.Gname, "Rachel");
    EXPECT_EQ(program.date_needed, 35);
}

TEST_F(NewGame, SameWomanDrawsOnlyHerNeed) {
    start({"Bob", 50, 50, 50}, 4, 10, 1); // face 4, Naomi, needs 21
    playSomeOfIt();
    program.Gname = "Naomi";
    // The start made draws of its own; counting them first lets the check look at the restart's
    // draws alone.
    const std::size_t before = dice.asked().size();
    dice.push(3);
    game.rstart_Click({"Bob", 50, 50, 50});
    EXPECT_EQ(std::vector<int>(dice.asked().begin() + before, dice.asked().end()),
              std::vector<int>{15});
    EXPECT_EQ(program.date_needed, 23);
    EXPECT_EQ(program.Gname, "Naomi");
    EXPECT_EQ(screen.face, "girl4.bmp");
    EXPECT_FALSE(screen.calls.join('\n').contains("face "));
}

TEST_F(NewGame, RestartResetsTheGame) {
    start();
    playSomeOfIt();
    game.rstart_Click({"Bob", 50, 50, 50});

    // The win record is only partly wiped: name and score are cleared, while days and money spent
    // survive, as checked further down.
    EXPECT_FALSE(program.new_score);
    EXPECT_TRUE(program.win_name.isEmpty());
    EXPECT_EQ(program.win_score, 0);
    EXPECT_TRUE(program.snd_on);
    EXPECT_FALSE(program.game_over);
    EXPECT_FALSE(program.said_yes);
    EXPECT_EQ(program.heartrate, 10);
    EXPECT_EQ(game.m.money, 50);
    EXPECT_EQ(game.m.day, 1);
    EXPECT_EQ(game.m.spent, 0);
    EXPECT_EQ(game.m.moves, 0);
    EXPECT_EQ(game.m.gift_spent, 0);
    EXPECT_EQ(game.m.date_cooldown, 3);
    EXPECT_EQ(game.m.questions_asked, 0);
    // Places and gifts are numbered from 1 to 11, with the mark in column 3; the questions below
    // are numbered from 0.
    for (std::size_t p = 1; p <= 11; ++p)
        EXPECT_EQ(game.m.last_date[p], -3);
    for (std::size_t r = 1; r <= 11; ++r) {
        EXPECT_EQ(game.m.places[r][3], "n");
        EXPECT_EQ(game.m.gifts[r][3], "n");
    }
    for (std::size_t e = 0; e < 24; ++e)
        EXPECT_FALSE(game.m.questions[e].asked);
    EXPECT_TRUE(game.m.talk.isEmpty());
    EXPECT_TRUE(game.m.listRows.isEmpty());
    EXPECT_EQ(game.m.listIndex, -1);

    // What a new game keeps.
    EXPECT_EQ(program.win_days, 9);
    EXPECT_EQ(program.win_spent, 90000);
    EXPECT_EQ(program.tute_show, 1);
    EXPECT_EQ(game.m.work_count, 3);
    EXPECT_TRUE(game.m.job_avail[2]);
    // The list's title outlives its rows: the rows are emptied and the selection is -1, but the
    // title still names the last list.
    EXPECT_EQ(game.m.listTitle, titles::jobs);

    // What the screen shows.
    EXPECT_EQ(screen.labels[Label::days_lbl], "Day 1");
    EXPECT_EQ(screen.labels[Label::money_lbl], "Bank Balance: $50");
    EXPECT_EQ(screen.labels[Label::moneyspent_lbl], "$0");
    EXPECT_EQ(screen.hearts, 2);
    EXPECT_EQ(screen.heartNumber, "10");
    EXPECT_FALSE(screen.takeHerOutEnabled);
    EXPECT_TRUE(screen.soundsChecked);
    EXPECT_TRUE(screen.talkText.isEmpty());
    EXPECT_TRUE(screen.listRows.isEmpty());
    EXPECT_TRUE(screen.listTip.isEmpty());
    EXPECT_TRUE(screen.popups.isEmpty()); // nothing is judged at 10
}

TEST_F(NewGame, StepsComeInOrder) {
    // Face, name and need, all 2. Only the face shows up in the calls below; her name and her need
    // are set without touching the screen.
    dice.push(2);
    dice.push(2);
    dice.push(2);
    game.Form_Load({"Bob", 50, 50, 50});
    // The whole log is compared, so adding, dropping or moving a screen call in the loading code
    // has to be matched here.
    const QStringList expected = {"soundschecked 1",
                                  "takeherout 0",
                                  "face girl2.bmp Hi Bob",
                                  "talk ",
                                  "hearts 2 10",
                                  "label days_lbl Day 1",
                                  "label money_lbl Bank Balance: $50",
                                  "rows 0",
                                  "listtip ",
                                  "stats 50 50 50",
                                  "label moneyspent_lbl $0"};
    EXPECT_EQ(screen.calls, expected);
}

TEST_F(NewGame, NameIsTrimmedOfBlanks) {
    // Only the ends are trimmed: the blank inside "Bob Smith" stays. A name made of blanks becomes
    // empty and the game starts all the same.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"  Bob  ", "Bob"}, {"   ", ""}, {"Bob Smith ", "Bob Smith"}, {"", ""}};
    for (const auto& c : cases) {
        start({c.typed, 50, 50, 50});
        EXPECT_EQ(program.Pname, c.stored) << '"' << c.typed << '"';
    }
}

TEST_F(NewGame, StatsFromTheSliders) {
    // Brains are stored 10 below the slider and the bar adds the 10 back, so slider 0 is stored as
    // -10 and shown as 0. Looks and luck are stored as given.
    const struct {
        double looks, smart;
        int luck;
        double storedSmart;
        int looksBar, brainsBar;
    } cases[] = {
        {50, 50, 50, 40, 50, 50},
        {0, 0, 0, -10, 0, 0},
        {100, 100, 100, 90, 100, 100},
    };
    for (const auto& c : cases) {
        start({"Bob", static_cast<int>(c.looks), static_cast<int>(c.smart), c.luck});
        EXPECT_EQ(game.m.looks, c.looks);
        EXPECT_EQ(game.m.smart, c.storedSmart);
        EXPECT_EQ(game.m.luck, c.luck);
        EXPECT_EQ(screen.looksBar, c.looksBar);
        EXPECT_EQ(screen.brainsBar, c.brainsBar);
        EXPECT_EQ(screen.luckBar, c.luck);
    }
}

TEST_F(NewGame, BarsRoundHalvesToEven) {
    start();
    // The brains bar adds its 10 before rounding: 40.5 becomes 50.5 and shows 50, while 41.5
    // becomes 51.5 and shows 52. Nothing caps the bar at 100, as 100.5 shows 110.
    const struct {
        double looks, smart;
        int looksBar, brainsBar;
    } cases[] = {
        {2.5, 40.5, 2, 50},
        {3.5, 41.5, 4, 52},
        {60.4, 39.6, 60, 50},
        {99.5, 100.5, 100, 110},
    };
    for (const auto& c : cases) {
        game.m.looks = c.looks;
        game.m.smart = c.smart;
        game.m.spent = 125;
        game.updatestats();
        EXPECT_EQ(screen.looksBar, c.looksBar) << c.looks;
        EXPECT_EQ(screen.brainsBar, c.brainsBar) << c.smart;
        EXPECT_EQ(screen.labels[Label::moneyspent_lbl], "$125");
    }
}

TEST_F(NewGame, PlayAgainDisablesTakeHerOut) {
    start();
    // Puts the game in the state that an accepted date leaves behind, with the flag and the button
    // both on, so that the restart has something to undo.
    program.said_yes = true;
    screen.setTakeHerOutEnabled(true);
    game.rstart_Click({"Bob", 50, 50, 50});
    EXPECT_FALSE(screen.takeHerOutEnabled);
    EXPECT_FALSE(program.said_yes);
}
