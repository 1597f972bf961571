// Her answers on the phone, the marks they leave, the end of a call and asking her out.
#include "scripted_game.h"

#include <map>
#include <set>

namespace {

class QuestionRules : public ScriptedGame {
  protected:
    // Puts question q; `answer` is the draw of her first answer (none for a repeat).
    void ask(int q, std::optional<int> answer = std::nullopt) {
        // A repeated question makes no draw, so nothing is scripted for it; a leftover value would
        // go to the next draw instead.
        if (answer)
            script({*answer});
        game.m.listIndex = q;
        game.questionBranch();
    }

    // Every mark of the places (P) and gifts (G) that is not "n".
    std::map<QString, QString> marks() const {
        // Collecting whatever differs from "n" lets a test compare the complete set, so a mark
        // written to the wrong row is caught as well as a missing one.
        std::map<QString, QString> out;
        for (int r = 1; r <= 11; ++r) {
            if (game.m.places[r][3] != "n")
                out["P" + QString::number(r)] = game.m.places[r][3];
            if (game.m.gifts[r][3] != "n")
                out["G" + QString::number(r)] = game.m.gifts[r][3];
        }
        return out;
    }
};

TEST_F(QuestionRules, HerFirstAnswerIsDrawnOnceFromTen) {
    // 3 and 7 pick special answers; 1 and 10, the ends of the range, both fall to the ordinary
    // one.
    const std::pair<int, const char*> cases[] = {{3, "I love it here."},
                                                 {7, "I'm getting used to it!"},
                                                 {1, "I like it. Its nice here."},
                                                 {10, "I like it. Its nice here."}};
    for (const auto& [draw, answer] : cases) {
        SCOPED_TRACE(draw);
        newGame();
        ask(0, draw);
        EXPECT_EQ(draws(), std::vector<int>{10});
        EXPECT_EQ(game.m.talk,
                  lines({"Bob: So do you like living here?", QString("Samantha: ") + answer}));
        EXPECT_TRUE(game.m.questions[0].asked);
        EXPECT_EQ(game.m.questions_asked, 1);
        EXPECT_TRUE(screen.sounds.isEmpty());
    }
}

TEST_F(QuestionRules, EveryQuestionWarmsHerAndARepeatCostsEight) {
    struct Case {
        i16 before;
        bool repeated;
        i16 after;
    };
    // The warming is 2 below 50 and 1 from 50 upwards, and it comes first even for a repeat, which
    // then loses 8: 20 + 2 - 8 = 14, 60 + 1 - 8 = 53, 49 + 2 - 8 = 43.
    const Case cases[] = {
        {49, false, 51}, {50, false, 51}, {20, true, 14}, {60, true, 53}, {49, true, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.repeated ? " repeated" : ""));
        newGame();
        if (c.repeated)
            game.m.questions[6].asked = true;
        program.heartrate = c.before;
        screen.clearLog();
        ask(6, c.repeated ? std::nullopt : std::optional<int>(1));
        EXPECT_EQ(program.heartrate, c.after);
        EXPECT_EQ(game.m.questions_asked, 1); // a repeat still counts towards the three
        if (!c.repeated)
            continue;
        EXPECT_TRUE(draws().empty()); // her answer is not drawn again
        EXPECT_EQ(screen.sounds, QStringList{"sigh.wav"});
        EXPECT_EQ(game.m.talk,
                  lines({"Bob: Do you read much?",
                         "Samantha: You asked me that before! You don't remember anything "
                         "about me."}));
    }
}

TEST_F(QuestionRules, ARepeatAtFiveWarmsHerToSevenAndThenLosesTheGame) {
    game.m.questions[2].asked = true;
    program.heartrate = 5;
    ask(2);
    // The two steps are drawn separately: 5 + 2 = 7 shows one heart, then 7 - 8 = -1 shows as 0
    // and loses. The stored value stays at -1; only the display stops at 0.
    EXPECT_EQ(callsOf({"hearts", "popup"}),
              QStringList({"hearts 1 7", "hearts 0 0", "popup Form8"}));
    EXPECT_EQ(program.heartrate, -1);
    EXPECT_TRUE(program.game_over);
}

TEST_F(QuestionRules, EachAnswerWritesItsMarks) {
    using Marks = std::map<QString, QString>;
    struct Case {
        int q;
        Marks liked, disliked;
    };
    // P and G stand for the rows of places and gifts. The effects are not symmetrical: question 8
    // marks only when disliked, questions 10, 14, 15, 17 and 20 only when liked, and question 12
    // marks two gifts when liked but one when disliked.
    const Case cases[] = {
        {0, {}, {}},
        {1, {}, {}},
        {2, {}, {}},
        {3, {{"P8", "+"}}, {{"P8", "-"}}},
        {4, {{"P11", "+"}}, {{"P11", "-"}}},
        {5, {{"P10", "+"}}, {{"P10", "-"}}},
        {6, {{"G3", "+"}}, {{"G3", "-"}}},
        {7, {}, {}},
        {8, {}, {{"P2", "-"}}},
        {9, {{"G4", "+"}}, {{"G4", "-"}}},
        {10, {{"P1", "+"}}, {}},
        {11, {{"G2", "+"}}, {{"G2", "-"}}},
        {12, {{"G10", "+"}, {"G7", "+"}}, {{"G7", "-"}}},
        {13, {{"P7", "+"}}, {{"P7", "-"}}},
        {14, {{"G8", "+"}}, {}},
        {15, {{"G9", "+"}}, {}},
        {16, {}, {}},
        {17, {{"P4", "+"}}, {}},
        {18, {{"P9", "+"}}, {{"P9", "-"}}},
        {19, {}, {}},
        {20, {{"P4", "+"}}, {}},
        {21, {}, {}},
        {22, {}, {}},
        {23, {{"P10", "+"}}, {{"P10", "-"}}},
    };
    for (const Case& c : cases) {
        // 3 is the liking answer, 7 the disliking one, and 5 stands for the rest, which leave no
        // mark.
        for (const int draw : {3, 7, 5}) {
            SCOPED_TRACE(testing::Message() << "question " << c.q << " draw " << draw);
            newGame();
            ask(c.q, draw);
            EXPECT_EQ(marks(), draw == 3 ? c.liked : (draw == 7 ? c.disliked : Marks{}));
            const QuestionRec& rec = game.m.questions[c.q];
            // The numbers in the field names do not follow the draw: 3 gives answer3, but 7 gives
            // answer1 and the others answer2.
            const QString& answer =
                draw == 3 ? rec.answer3 : (draw == 7 ? rec.answer1 : rec.answer2);
            EXPECT_EQ(game.m.talk, lines({"Bob: " + rec.question, "Samantha: " + answer}));
        }
    }
}

TEST_F(QuestionRules, ALaterAnswerOverwritesAnEarlierMark) {
    // All four questions share one game on purpose, since the point is what remains of earlier
    // marks, even past the end of a call.
    ask(5, 3);  // a wild party girl: the nightclub is liked
    ask(23, 7); // she hates smoke: now it is disliked
    EXPECT_EQ(game.m.places[10][3], "-");
    ask(20, 3); // ends the call; the beach is liked
    ask(17, 5); // a neutral answer leaves it
    EXPECT_EQ(game.m.places[4][3], "+");
}

TEST_F(QuestionRules, TheThirdQuestionAcrossCallsEndsTheCallAndTheDay) {
    game.Command2_Click();
    script({5, 5});
    press(0);
    press(1);
    EXPECT_EQ(game.m.questions_asked, 2);
    EXPECT_EQ(screen.listRows.size(), 24); // the call goes on
    game.Command2_Click();                 // a new call does not start the count again
    script({5});
    // From here the log holds the third question alone, so the order checked below is that of a
    // single press.
    screen.clearLog();
    press(2);
    EXPECT_EQ(game.m.questions_asked, 0);
    EXPECT_EQ(game.m.day, 2);
    // Two calls at $5 each bring the opening 50 down to 40; the questions themselves cost nothing.
    EXPECT_EQ(game.m.money, 40);
    EXPECT_EQ(game.m.talk, lines({"Bob: Are you a dog-person or a cat-person?",
                                  "Samantha: Both, but I have a cat. Easier to take care of.",
                                  "Samantha: I have to go now. BYE!!"}));
    // The order to keep: the old dialogue is cleared, his line and then her answer appear, the day
    // advances, the ask-out button goes, and only then come her goodbye, the phone sound and the
    // emptied list.
    EXPECT_EQ(callsOf({"label days", "askout", "talk", "sound", "rows"}),
              QStringList({"talk ", "talk Bob: Are you a dog-person or a cat-person?\r\n",
                           "talk " + lines({"Bob: Are you a dog-person or a cat-person?",
                                            "Samantha: Both, but I have a cat. Easier to take "
                                            "care of."}),
                           "label days_lbl Day 2", "askout 0", "talk " + game.m.talk,
                           "sound phoned.wav", "rows 0"}));
    EXPECT_FALSE(screen.askOutVisible);
}

TEST_F(QuestionRules, ARepeatedQuestionCanEndTheCall) {
    ask(0, 5);
    ask(1, 5);
    // The third question is a repeat, so her scolding comes first, with its sigh, and the goodbye
    // is added after it.
    ask(0);
    EXPECT_EQ(game.m.day, 2);
    EXPECT_EQ(game.m.questions_asked, 0);
    EXPECT_TRUE(game.m.talk.endsWith("about me.\r\nSamantha: I have to go now. BYE!!"));
    EXPECT_EQ(screen.sounds, QStringList({"sigh.wav", "phoned.wav"}));
}

TEST_F(QuestionRules, SheAcceptsADateOnceHerAffectionReachesWhatSheNeeds) {
    // Exactly the needed value is enough. She then accepts without a draw, and asking costs
    // neither a move nor a day.
    program.heartrate = program.date_needed;
    screen.setAskOutVisible(true);
    game.ask_out_cmd_Click();
    EXPECT_EQ(game.m.talk, lines({"Bob:  Do you want to go out some time?",
                                  "Samantha: OK. Come pick me up at 8.00 this Friday.",
                                  "Bob: See you at 8.00."}));
    EXPECT_TRUE(program.said_yes);
    EXPECT_TRUE(screen.takeHerOutEnabled);
    EXPECT_FALSE(screen.askOutVisible);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(game.m.moves, 0);
    EXPECT_EQ(game.m.day, 1);
}

TEST_F(QuestionRules, OnePointShortSheRefusesInOneOfSixWays) {
    // Listed by draw, from 1 to 6, hence the r - 1 below. His replies start with the colon because
    // they are joined directly to his name.
    const std::pair<const char*, const char*> refusals[] = {
        {"You hardly know me.", ": I know a lot about you."},
        {"I'm busy these few days.", ": OK. Then."},
        {"I realy dont know you.", ": What better way to get to know me."},
        {"I'm not looking for a relationship right now.", ": OK."},
        {"Nope.", ": OK."},
        {"I don't know. Some other time.", ": OK."},
    };
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        newGame();
        // One point below the need is the highest value at which she still refuses.
        program.heartrate = static_cast<i16>(program.date_needed - 1);
        screen.setAskOutVisible(true);
        script({r});
        game.ask_out_cmd_Click();
        EXPECT_EQ(draws(), std::vector<int>{6});
        const auto& [her, his] = refusals[r - 1];
        EXPECT_EQ(game.m.talk, lines({"Bob:  Do you want to go out some time?",
                                      QString("Samantha: ") + her, QString("Bob") + his}));
        EXPECT_FALSE(program.said_yes);
        EXPECT_FALSE(screen.takeHerOutEnabled);
        EXPECT_FALSE(screen.askOutVisible);
    }
    game.Command2_Click(); // he may ask again at the next call
    EXPECT_TRUE(screen.askOutVisible);
}

} // namespace
