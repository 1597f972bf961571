// Dates: payment and day, her boredom, the outcomes of every place and the movie's own draw.
#include "scripted_game.h"

namespace {

// Drives one date at a time through placesBranch with the dice fixed beforehand, then reads back
// the model, the screen log and the ranges asked of the dice. Two numberings meet here: mark(),
// places and last_date count rows from 1, while the list index given to date() counts from 0, so
// the pub is mark(11) but date(10). Loops over cases start a new game for each one, because day,
// last_date, spending and affection would otherwise carry over into the next.
class DateRules : public ScriptedGame {
  protected:
    void SetUp() override { fresh(); }

    // A fresh game with money enough for any place.
    void fresh() {
        newGame();
        game.m.money = 1000;
    }

    // A date at a place (its row in the list): the speeding-fine draw first, then `draws`.
    void date(int listRow, std::initializer_list<int> rolls = {}, int fineDraw = 1) {
        // The fine's roll has to be queued first because placesBranch draws for it before anything
        // else, even when he then cannot pay. A 1 lets him off and a 3 fines him.
        script({fineDraw});
        script(rolls);
        game.m.listIndex = listRow;
        game.placesBranch();
    }

    // Gives a reference so that a test can plant a mark before the date as well as read it
    // afterwards: "+" is liked, "-" is disliked and "n" is neither.
    QString& mark(int row) { return game.m.places[row][3]; }
};

// What one place should do. The columns of change and her match by index. A nullptr in her[0]
// means the place has no refusal, and the test then skips that column, so the 0 in change[0] is
// not compared.
struct Outcomes {
    int row;
    const char* sound; // nullptr: none
    const char* his;
    int change[5]; // r = 0 (refusal), 1, 2, 3, and the ordinary outcome
    const char* her[5];
};

// Row 2, the movie, is absent because it has its own draw and its own outcomes, which
// TheMoviesOwnDraw covers. Only rows 7 to 11 have a refusal.
const Outcomes places[] = {
    {1,
     "dinner.wav",
     " Did you enjoy the dinner?",
     {0, 5, 8, 12, 3},
     {nullptr, " Yeah, it was Good....", " Yeah, it was Great....", " Yeah, it was Fabulous ....",
      " Yeah, it was OK...."}},
    {3,
     "birds.wav",
     " Did you have fun today?",
     {0, 2, 4, 6, 1},
     {nullptr, " Yeah, it was Fun....", " Yeah, it was Great Fun....",
      " Yeah, I never had so much Fun ....", " Yeah, it was OK...."}},
    {4,
     "beach.wav",
     " Did you have fun today?",
     {0, 2, 4, 6, 1},
     {nullptr, " Yeah, I did....", " Yeah, it was great fun....", " Yeah, it was so wonderful....",
      " Yeah, it was ok...."}},
    {5,
     nullptr,
     " How was that?",
     {0, 2, 4, 6, 1},
     {nullptr, " Yeah, it was good....", " Yeah, it was really Good....",
      " They had 'the' best PIZZA!!  ....", " Yeah, it was OK...."}},
    {6,
     "bowling.wav",
     " Did you enjoy that?",
     {0, 4, 6, 8, 2},
     {nullptr, " Yeah, it was Fun....", " Yeah, it was Great Fun....",
      " Yeah, I never had so much Fun ....", " Yeah, it was OK...."}},
    {7,
     "rock.wav",
     " Did you like the Concert?",
     {-8, 8, 10, 14, 6},
     {" No. I told you I hate hard rock.", " Yeah, it was Good....", " Yeah, it was Great....",
      " Yeah, it was Great, I really enjoyed it  ....", " Yeah, it was OK...."}},
    {8,
     "play.wav",
     " Did you like the Drama?",
     {-7, 3, 5, 8, 2},
     {" No. I told you I don't like plays!", " Yeah, it was Good....", " Yeah, it was Great....",
      " Yeah, it was beautiful ....", " Yeah, it was OK...."}},
    {9,
     "carnival.wav",
     " Did you have fun?",
     {-8, 4, 6, 8, 2},
     {" No. I told you I don't like going on that stupid Ferris wheel!", " Yeah, it was Fun....",
      " Yeah, it was Great Fun....", " Yeah, I never had so much Fun ....",
      " Yeah, it was OK...."}},
    {10,
     "club.wav",
     " Did you like the Club?",
     {-7, 4, 7, 9, 2},
     {" No. You know I don't like places like this.", " Yeah, it was Good....",
      " Yeah, it was Great....", " Yeah, it was MAD ....", " Yeah, it was OK...."}},
    {11,
     "pub.wav",
     " Did you like the Pub?",
     {-7, 2, 4, 6, 1},
     {" No. I told you I don't drink.", " Yeah, it was Good....", " Yeah, it was Great....",
      " Yeah, it was Great, I got wasted ....", " Yeah, it was OK...."}},
};

// With looks 0 a gain is exactly its k, so each column of every place shows plainly.
TEST_F(DateRules, EveryPlaceGivesItsChangeAndLinesForEachOutcome) {
    for (const Outcomes& p : places) {
        for (int column = 0; column < 5; ++column) {
            if (!p.her[column])
                continue;
            SCOPED_TRACE(testing::Message() << "row " << p.row << " column " << column);
            fresh();
            game.m.looks = 0;
            // Starting from 40, the largest loss leads to 32 and the largest gain to 54, so
            // neither a win nor a loss gets in the way.
            program.heartrate = 40;
            if (column == 0) {
                // The mark alone decides a refusal, so no outcome roll is queued.
                mark(p.row) = "-";
                date(p.row - 1);
            } else {
                // Columns 1 to 3 are themselves the draws that give the good outcomes; column 4
                // uses 5, a draw past those three.
                date(p.row - 1, {column == 4 ? 5 : column}); // luck 50: a draw of 1 to 8
            }
            EXPECT_EQ(program.heartrate, 40 + p.change[column]);
            EXPECT_EQ(game.m.talk,
                      lines({QString("Bob:") + p.his, QString("Samantha:") + p.her[column]}));
            EXPECT_EQ(screen.sounds, p.sound ? QStringList{p.sound} : QStringList{});
            EXPECT_EQ(dice.remaining(), 0u);
        }
    }
}

// The draw behind each place: three good outcomes for a mark it reads as liked, no draw for
// one it reads as disliked, and the luck draw otherwise.
TEST_F(DateRules, EachPlaceReadsOnlyItsOwnMarks) {
    struct Case {
        int row;
        bool readsLiked, readsDisliked;
    };
    // Rows 1 and 4 heed only a liked mark, rows 3, 5 and 6 heed neither, and rows 7 to 11 heed
    // both. A "-" on the restaurant therefore still goes to the luck draw.
    const Case cases[] = {{1, true, false},  {3, false, false}, {4, true, false}, {5, false, false},
                          {6, false, false}, {7, true, true},   {8, true, true},  {9, true, true},
                          {10, true, true},  {11, true, true}};
    for (const Case& c : cases) {
        for (const char* m : {"+", "-", "n"}) {
            SCOPED_TRACE(testing::Message() << "row " << c.row << " mark " << m);
            fresh();
            mark(c.row) = m;
            const bool liked = QString(m) == "+" && c.readsLiked;
            const bool disliked = QString(m) == "-" && c.readsDisliked;
            if (disliked)
                date(c.row - 1);
            else
                date(c.row - 1, {2});
            // draws() records the range of each draw, not the number rolled. The fine's range is
            // 60 here at luck 50, and 110 at luck 100 in TheMoviesOwnDraw.
            std::vector<int> expected{60};
            if (!disliked)
                expected.push_back(liked ? 3 : 8);
            EXPECT_EQ(draws(), expected);
            EXPECT_EQ(mark(c.row), m); // dates never change a mark
        }
    }
}

TEST_F(DateRules, LuckSetsTheNumberOfOutcomes) {
    // The ranges fit 13 - luck / 10 with the fraction dropped after the subtraction: luck 90 gives
    // 4, while 91 gives 3.9 and so 3. Dividing in whole numbers first would give 4 for 91.
    const std::pair<i16, int> cases[] = {{0, 13}, {50, 8}, {90, 4}, {91, 3}, {99, 3}, {100, 3}};
    for (const auto& [luck, n] : cases) {
        SCOPED_TRACE(luck);
        fresh();
        game.m.luck = luck;
        // Row 3 reads no marks, so nothing but luck can set the second range.
        date(2, {1});
        ASSERT_EQ(draws().size(), 2u);
        EXPECT_EQ(draws()[1], n);
    }
}

// The looks share of a date grows with the outcome: k * looks / 100. For the first case that is 10
// + 5 + 2.5 = 17.5, and for the concert 10 + 14 + 8.9425 = 32.9425. The halves 17.5 and 18.5 both
// end at 18, which rounding halves upwards would not give.
TEST_F(DateRules, GainsAddLooksAndRoundHalvesToEven) {
    struct Case {
        double looks;
        i16 before;
        int row;
        const char* markSet;
        int draw;
        i16 after;
    };
    const Case cases[] = {
        {50, 10, 1, "n", 1, 18},     // 17.5
        {50, 11, 1, "n", 1, 18},     // 18.5
        {50, 12, 1, "n", 1, 20},     // 19.5
        {63.875, 10, 7, "n", 3, 33}, // 32.9425: a fractional looks counts in full
        {50, 40, 7, "-", 0, 32},     // a refusal: looks play no part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "looks " << c.looks << " from " << c.before);
        fresh();
        game.m.looks = c.looks;
        program.heartrate = c.before;
        mark(c.row) = c.markSet;
        // A draw of 0 in the table stands for no outcome roll, as a refusal makes none.
        if (c.draw)
            date(c.row - 1, {c.draw});
        else
            date(c.row - 1);
        EXPECT_EQ(program.heartrate, c.after);
    }
}

// The first date falls on day 6, so days 7 and 8 bore her and day 9, a gap of exactly three, does
// not. A date elsewhere in between does not reset the count, since last_date is kept for each
// place.
TEST_F(DateRules, SheIsBoredByAPlaceRepeatedWithinThreeDays) {
    const std::pair<i16, bool> cases[] = {{7, true}, {8, true}, {9, false}, {12, false}};
    for (const auto& [secondDay, bored] : cases) {
        SCOPED_TRACE(secondDay);
        fresh();
        game.m.day = 5;
        date(2, {5}); // the first date at a place never bores her
        EXPECT_EQ(game.m.day, 6);
        EXPECT_TRUE(screen.popups.isEmpty());
        // The date itself moves the day on by one, so the day is set one short. It is set again
        // below because the date at the other place has moved it too.
        game.m.day = static_cast<i16>(secondDay - 1);
        date(3, {5}); // another place
        game.m.day = static_cast<i16>(secondDay - 1);
        screen.clearLog();
        program.heartrate = 20;
        date(2, {1});
        EXPECT_EQ(screen.popups, bored ? QStringList{"Form10"} : QStringList{});
        EXPECT_EQ(screen.sounds.contains("sigh.wav"), bored);
        // Draw 1 at row 3 has k = 2, and looks 50 add 1: 20 + 2 + 1 = 23.
        EXPECT_EQ(program.heartrate, 23); // a boring date still has its full outcome
        EXPECT_EQ(game.m.last_date[3], secondDay);
    }
}

// The gap is measured from the latest visit, bored or not: 5 - 3 = 2 bores her, whereas 5 - 2 = 3
// would not.
TEST_F(DateRules, ARepeatThatBoresHerStillCountsAsTheLastDate) {
    date(2, {5});   // day 2
    date(2, {5});   // day 3, bored
    game.m.day = 4; // a date on day 5 is within three days of day 3, not of day 2
    screen.clearLog();
    date(2, {5});
    EXPECT_EQ(screen.popups, QStringList{"Form10"});
}

// The whole screen log is compared, so the order is part of the rule: payment and day first, then
// the place's sound, her sigh, the hearts, the talk and the emptied list. The second visit adds
// 1.5 to 12, and 13.5 rounds to 14.
TEST_F(DateRules, AtThePlacesThePlaceSoundComesBeforeHerSigh) {
    date(10, {5}); // 11.5 gives 12
    screen.clearLog();
    game.m.money = 75;
    date(10, {5});
    EXPECT_EQ(screen.calls,
              QStringList(
                  {"label money_lbl Bank Balance: $25", "label days_lbl Day 3", "sound pub.wav",
                   "sound sigh.wav", "popup Form10", "hearts 3 14",
                   "talk " + lines({"Bob: Did you like the Pub?", "Samantha: Yeah, it was OK...."}),
                   "rows 0"}));
    EXPECT_EQ(game.m.spent, 100);
    EXPECT_EQ(game.m.work_count, 0);
}

// Unlike the other places, the movie makes its outcome draw even for a disliked mark: the "-" case
// records the same three ranges, yet a 3 that would have earned 8 costs 7.
TEST_F(DateRules, TheMoviesOwnDraw) {
    struct Case {
        const char* markSet;
        int draw;
        int change; // with looks 0 a gain is its k
        QString her;
    };
    const Case cases[] = {
        {"n", 1, -3, " I didn't like it too much"},
        {"n", 2, 5, " I think it was OK"},
        {"n", 3, 8, " I loved it!!!! You have good taste Bob."},
        {"n", 4, -5, " That movie was Bad!!! I don't know why you wanted to watch it!"},
        {"+", 1, -3, " I didn't like it too much"}, // a liked mark plays no part
        {"-", 3, -7, " No. I told you I don't like these kind of movies!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.markSet << " " << c.draw);
        fresh();
        game.m.looks = 0;
        game.m.luck = 100; // luck plays no part either
        program.heartrate = 40;
        mark(2) = c.markSet;
        // The first roll picks the film's sound, so a 6 plays movie6.wav; the second picks the
        // outcome.
        date(1, {6, c.draw});
        EXPECT_EQ(draws(), std::vector<int>({110, 7, 4})); // the fine, the sound, the outcome
        EXPECT_EQ(screen.sounds, QStringList{"movie6.wav"});
        EXPECT_EQ(program.heartrate, 40 + c.change);
        EXPECT_EQ(game.m.talk, lines({"Bob: Did you like the movie?", "Samantha:" + c.her}));
    }
}

// The second visit is on day 3, one day after the first, so she is bored. The sigh comes before
// the film here, the reverse of the order at the other places.
TEST_F(DateRules, AtTheMoviesHerSighComesBeforeTheFilmAndNoSoundIsDrawnWhenSilent) {
    date(1, {2, 1});
    screen.clearLog();
    date(1, {7, 2});
    EXPECT_EQ(screen.sounds, QStringList({"sigh.wav", "movie7.wav"}));

    // With sound off the draw for the film's sound is skipped altogether, so a script for a silent
    // game must hold one roll fewer.
    program.snd_on = false;
    game.m.day = 20;
    // The record of draws runs on through the whole game, so only what follows this point is
    // compared. Day 20 is far enough on that boredom plays no part.
    const std::size_t before = draws().size();
    date(1, {2});
    const std::vector<int> all = draws();
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              std::vector<int>({60, 4}));
}

// The price is checked after the fine has been taken. In the last case 100 less the 60 fine leaves
// 40, short of the pub's 50, though he could have paid on arrival. A balance equal to the price is
// enough.
TEST_F(DateRules, ADateHeCannotPayIsRefusedAfterTheFineChance) {
    struct Case {
        int row;
        i16 money;
        int fineDraw;
        bool paid;
        i16 moneyAfter;
    };
    const Case cases[] = {
        {1, 50, 1, false, 50},   // the restaurant, $120
        {7, 50, 1, false, 50},   // the rock concert, $140
        {10, 50, 1, false, 50},  // the nightclub, $75
        {11, 50, 1, true, 0},    // the pub, $50: all he has
        {11, 100, 3, false, 40}, // the fine comes first and leaves too little
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        newGame();
        game.m.money = c.money;
        game.m.work_count = 2;
        if (c.paid)
            date(c.row - 1, {5}, c.fineDraw);
        else
            date(c.row - 1, {}, c.fineDraw);
        EXPECT_EQ(game.m.money, c.moneyAfter);
        // Choosing a place ends the run of job-board visits whether or not he can pay.
        EXPECT_EQ(game.m.work_count, 0);
        EXPECT_TRUE(screen.listRows.isEmpty());
        if (c.paid) {
            EXPECT_EQ(game.m.day, 2);
            EXPECT_EQ(game.m.spent, 50);
            EXPECT_TRUE(screen.popups.isEmpty());
            continue;
        }
        QStringList expected;
        // The fine's popup comes ahead of the refusal, matching the order in which the two are
        // decided.
        if (c.fineDraw == 3)
            expected << "Form7";
        expected << "Form11: Hey...BUDDY are you expecting her to pay for this !!!!";
        EXPECT_EQ(screen.popups, expected);
        EXPECT_EQ(screen.sounds, c.fineDraw == 3 ? QStringList{"police.wav"} : QStringList{});
        EXPECT_EQ(game.m.day, 1);
        // The fine lowers his balance but does not count as money spent.
        EXPECT_EQ(game.m.spent, 0);
        EXPECT_EQ(program.heartrate, 10);
        // -3 is the value a new game starts with. It puts a first date on day 2 five days after
        // the last one, which is why a first visit cannot bore her.
        EXPECT_EQ(game.m.last_date[c.row], -3);
        EXPECT_EQ(game.m.talk, "");
        EXPECT_EQ(draws().size(), 1u); // the fine's chance, and no outcome
    }
}

// Payment and the new day come before the affection change that opens the win screen, so the score
// includes this date's own $120 and its day. A winning gift is scored the other way round, before
// it is paid.
TEST_F(DateRules, AWinningDateIsScoredWithItsDayAndPriceBeforeTheDialogue) {
    program.heartrate = 90;
    mark(1) = "+";
    date(0, {3}); // the restaurant at its best: 90 + 12 + 6
    EXPECT_EQ(program.heartrate, 108);
    EXPECT_EQ(screen.winLabels[WinLabel::money], "Total Money Spent $120");
    EXPECT_EQ(screen.winLabels[WinLabel::days], "Total Days 2");
    const QStringList tail = callsOf({"popup", "talk"});
    ASSERT_EQ(tail.size(), 2);
    EXPECT_EQ(tail[0], "popup Form3");
    EXPECT_TRUE(tail[1].startsWith("talk Bob: Did you enjoy the dinner?"));
}

TEST_F(DateRules, ThroughTheButtonsADateCostsAMoveAndEndsWithTheStats) {
    program.said_yes = true;
    game.Command3_Click();
    // Read after Command3_Click, so that only the press on the list is counted.
    const i16 moves = game.m.moves;
    // No fine, then a 4, the first draw past the three good outcomes.
    script({1, 4});
    press(4); // pizza, $16
    EXPECT_EQ(game.m.moves, moves + 1);
    EXPECT_EQ(game.m.money, 1000 - 16);
    EXPECT_EQ(screen.labels[Label::moneyspent_lbl], "$16");
    EXPECT_EQ(screen.sounds, QStringList{"doorbell.wav"}); // pizza has no sound of its own
    EXPECT_EQ(game.m.talk, lines({"Bob: How was that?", "Samantha: Yeah, it was OK...."}));
}

} // namespace
