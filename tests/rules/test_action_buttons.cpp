// The five action buttons, the row click, the ask-out button's colours and the execute button.
#include "game_fixture.h"

#include <string>
#include <vector>

namespace {

using Button = void (Game::*)();

// Pointers to the click handlers let a table name the button to press, so one loop can run the
// same checks on different buttons.
const Button gift = &Game::Command1_Click;
const Button call = &Game::Command2_Click;
const Button date = &Game::Command3_Click;
const Button work = &Game::Command4_Click;
const Button shop = &Game::Command5_Click;

} // namespace

class ActionButtons : public GameFixture {
  protected:
    void SetUp() override { start(); } // Bob, Samantha, all stats 50: no event fires by itself

    // A new main window for each case of a table: nothing carried over from the case before.
    void newWindow() {
        // The game was built on these same program and dice objects, so they are reset by
        // assignment rather than replaced. Fresh dice also drop any scripted draws the last case
        // left unused. The screen keeps its shown values; start() only clears its log.
        game.m = MainState{};
        program = ProgramState{};
        dice = ScriptedDice{};
        start();
    }

    void press(Button b) { (game.*b)(); }

    // Gives the upper limit of each draw made after the first "from" ones, not the numbers drawn.
    // Take the count before the press to see just that press's draws.
    std::vector<int> drawsSince(std::size_t from) const {
        return {dice.asked().begin() + static_cast<std::ptrdiff_t>(from), dice.asked().end()};
    }
};

TEST_F(ActionButtons, EachButtonOpensItsList) {
    const struct {
        Button button;
        const char *title, *caption, *tip;
        int rows;
        const char *first, *last, *talk, *sound;
        bool askOut;
    } cases[] = {
        {gift, "Things to Get", "BUY", "Available gifts you can buy her", 11,
         "Flowers        \t$40", "Tickets to Hawaii\t$2200", "", nullptr, false},
        {call, "Things to ask her", "ASK", "Topics you can talk about", 24,
         "So do you like living here?", "Do you smoke?",
         "Samantha:  Hello?\r\nBob: Hi Samantha this is Bob\r\nSamantha: Ohh .... How are you???",
         "phonet.wav", true},
        {date, "Places to Go", "GO", "Places you can take her", 11,
         "High class restaurant\t\t\t$120", "Go to the local Pub   \t\t\t$50",
         "Samantha: I'm coming...", "doorbell.wav", false},
        {work, "Job Noticeboard", "WORK", "List of jobs", 6, "Pizza Delivery\t$20\tavailable",
         "Stock Broker \t$300\tavailable", "", "car.wav", false},
        {shop, "Things to Buy", "BUY", "Items you can buy for your self", 11,
         " Latest Sunglasses\t\t$150", " New Shoes\t\t$70", "", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        newWindow();
        // These leftovers from an earlier list are put in place on purpose: the button must hide
        // the execute button, drop the chosen row, replace the talk, and set the ask-out button
        // one way or the other.
        screen.setExecuteVisible(true);
        screen.setAskOutVisible(true);
        screen.setTalk("old words");
        game.m.listIndex = 3;
        press(c.button);

        EXPECT_EQ(game.m.moves, 1);
        EXPECT_EQ(game.m.listTitle, c.title);
        EXPECT_EQ(screen.listTitle, c.title);
        EXPECT_EQ(screen.executeCaption, c.caption);
        EXPECT_EQ(screen.listTip, c.tip);
        ASSERT_EQ(screen.listRows.size(), c.rows);
        // The game keeps its own copy of the rows for the later row click and execute, so it must
        // match what the screen shows.
        EXPECT_EQ(game.m.listRows, screen.listRows);
        EXPECT_EQ(screen.listRows.first(), c.first);
        EXPECT_EQ(screen.listRows.last(), c.last);
        EXPECT_EQ(game.m.listIndex, -1);
        EXPECT_EQ(screen.talkText, c.talk);
        EXPECT_EQ(game.m.talk, c.talk);
        EXPECT_EQ(screen.sounds, c.sound ? QStringList{c.sound} : QStringList{});
        EXPECT_FALSE(screen.executeVisible);
        EXPECT_EQ(screen.askOutVisible, c.askOut);
        EXPECT_TRUE(screen.popups.isEmpty());
    }
}

TEST_F(ActionButtons, GameOverOnlyOpensTheGameOverWindow) {
    for (const Button b : {gift, call, date, work, shop}) {
        newWindow();
        // Opens the gift list first, so there is a title and a set of rows that the refused press
        // could wrongly replace.
        press(gift);
        program.game_over = true;
        screen.setTalk("Bob: hi");
        game.m.talk = "Bob: hi";
        screen.setExecuteVisible(true);
        screen.setAskOutVisible(true);
        // A copy of the whole state from before the press, so the checks compare against what was
        // there and not against fixed numbers.
        const auto before = game.m;
        const std::size_t draws = dice.asked().size();
        screen.clearLog();

        press(b);
        EXPECT_EQ(screen.popups, QStringList{"Form12"});
        EXPECT_TRUE(screen.sounds.isEmpty());
        EXPECT_FALSE(screen.executeVisible);
        EXPECT_EQ(screen.askOutVisible, b == call); // a call leaves the ask-out button alone
        EXPECT_EQ(game.m.moves, before.moves);
        EXPECT_EQ(game.m.work_count, before.work_count);
        EXPECT_EQ(game.m.money, before.money);
        EXPECT_EQ(game.m.listTitle, titles::gifts);
        EXPECT_EQ(game.m.listRows, before.listRows);
        EXPECT_EQ(screen.listTitle, titles::gifts);
        EXPECT_EQ(screen.talkText, "Bob: hi");
        EXPECT_EQ(dice.asked().size(), draws);
    }
}

TEST_F(ActionButtons, CallHerCostsFiveDollars) {
    const struct {
        i16 money;
        bool connects;
    } cases[] = {{5, true}, {4, false}};
    // A call costs $5, so these two amounts sit on either side of the limit: 5 is just enough and
    // leaves 0, while 4 is refused and stays 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        newWindow();
        press(gift);
        game.m.money = c.money;
        game.m.work_count = 2;
        screen.clearLog();
        press(call);

        EXPECT_EQ(game.m.moves, 2);
        // Both cases end at 0: even a call that does not connect breaks the run of visits to the
        // job board.
        EXPECT_EQ(game.m.work_count, 0);
        EXPECT_TRUE(screen.askOutVisible);
        if (c.connects) {
            EXPECT_EQ(game.m.money, 0);
            EXPECT_EQ(game.m.spent, 5);
            EXPECT_EQ(screen.labels[Label::money_lbl], "Bank Balance: $0");
            EXPECT_EQ(screen.labels[Label::moneyspent_lbl], "$0"); // until the next updatestats
            EXPECT_EQ(screen.sounds, QStringList{"phonet.wav"});
            EXPECT_EQ(game.m.listTitle, titles::questions);
            EXPECT_TRUE(screen.popups.isEmpty());
        } else {
            EXPECT_EQ(screen.popups,
                      QStringList{"Form11: Were you thinking of calling REVERSE charge!!"});
            EXPECT_EQ(game.m.money, 4);
            EXPECT_EQ(game.m.spent, 0);
            EXPECT_TRUE(screen.sounds.isEmpty());
            EXPECT_EQ(game.m.listTitle, titles::gifts);
            EXPECT_EQ(screen.listTitle, titles::gifts);
            EXPECT_EQ(screen.executeCaption, "BUY");
            EXPECT_EQ(screen.listRows.size(), 11);
            // After a refused call the tooltip is already the one for questions, while title,
            // caption and rows still belong to the gift list.
            EXPECT_EQ(screen.listTip, "Topics you can talk about");
        }
    }
}

TEST_F(ActionButtons, AfterSheSaidYesACallHidesNoAskOut) {
    program.said_yes = true;
    press(call);
    EXPECT_FALSE(screen.askOutVisible);
    // Checks the log as well as the final state, so a button shown for a moment and then hidden
    // would also fail.
    EXPECT_FALSE(screen.calls.contains("askout 1"));
}

TEST_F(ActionButtons, CallingAgainChargesAgainAndKeepsTheQuestionCount) {
    press(call);
    game.m.questions_asked = 2;
    press(call);
    // Two calls at $5 each: 50 - 10 = 40. The count of questions is left at 2, so calling again
    // does not give her a fresh start.
    EXPECT_EQ(game.m.money, 40);
    EXPECT_EQ(game.m.spent, 10);
    EXPECT_EQ(game.m.questions_asked, 2);
    EXPECT_EQ(screen.listRows.size(), 24);
}

TEST_F(ActionButtons, JobBoardDrawsEveryOfferByLuck) {
    // With luck at 0 each offer is drawn from 1 to 11, and of the draws scripted here only 11
    // makes a job available; 10 is the nearest miss.
    game.m.luck = 0;
    for (int d : {11, 10, 1, 11, 5, 11})
        dice.push(d);
    const std::size_t from = dice.asked().size();
    press(work);

    const bool offered[] = {true, false, false, true, false, true};
    for (std::size_t r = 1; r <= 6; ++r) {
        // job_avail counts from 1 and the rows on screen from 0, so offer r is shown in row r - 1.
        EXPECT_EQ(game.m.job_avail[r], offered[r - 1]) << r;
        EXPECT_TRUE(screen.listRows[static_cast<qsizetype>(r - 1)].endsWith(
            offered[r - 1] ? "\tavailable" : "\tNOT available today"));
    }
    EXPECT_EQ(screen.listRows[1], "Parking Attendant\t$50\tNOT available today");
    // Six offers at luck + 11, then the found money and the fine of the trip.
    EXPECT_EQ(drawsSince(from), (std::vector<int>{11, 11, 11, 11, 11, 11, 110, 10}));
    EXPECT_EQ(game.m.day, 2);
    EXPECT_EQ(screen.labels[Label::days_lbl], "Day 2");
    EXPECT_EQ(game.m.work_count, 1);

    // The next visit draws all six again.
    for (int d : {1, 1, 1, 1, 1, 1})
        dice.push(d);
    // Every draw is now 1, so the three offers that were open on the first visit must close; flags
    // left over from that visit would show here.
    press(work);
    for (std::size_t r = 1; r <= 6; ++r)
        EXPECT_FALSE(game.m.job_avail[r]);
}

TEST_F(ActionButtons, SheComplainsAboutWorkOnTheFourthVisitInARow) {
    // w: a visit to the job board, c: a call, r: Play Again. '!' marks a visit she complains at.
    const struct {
        const char* moves;
        const char* complaints;
    } cases[] = {
        {"wwwwwww", "...!..!"},
        {"wwwcwwww", ".......!"},
        {"wwwrw", "....!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        newWindow();
        std::string seen;
        for (const char* p = c.moves; *p; ++p) {
            // Cleared before every move, so a complaint is credited to the move that caused it.
            screen.clearLog();
            if (*p == 'w')
                press(work);
            else if (*p == 'c')
                press(call);
            else
                game.rstart_Click({"Bob", 50, 50, 50});
            const bool complained = screen.popups.contains("Form9");
            EXPECT_EQ(screen.sounds.contains("sigh.wav"), complained);
            seen += complained ? '!' : '.';
        }
        EXPECT_EQ(seen, c.complaints);
    }
}

TEST_F(ActionButtons, TrailingEventsInOrder) {
    // A draw of 9 brings Form6, and a 3 after it brings the second event: Form4 on a date, Form7
    // at work or in the shop. The job board uses up six draws for its offers first. A gift has
    // just the first event, and a call has neither, even with the same draws waiting.
    const struct {
        Button button;
        std::vector<int> script;
        QStringList popups;
    } cases[] = {
        {gift, {9}, {"Form6"}},
        {date, {9, 3}, {"Form6", "Form4"}},
        {work, {11, 11, 11, 11, 11, 11, 9, 3}, {"Form6", "Form7"}},
        {shop, {9, 3}, {"Form6", "Form7"}},
        {call, {9, 3}, {}},
    };
    for (const auto& c : cases) {
        newWindow();
        for (int d : c.script)
            dice.push(d);
        press(c.button);
        EXPECT_EQ(screen.popups, c.popups) << game.m.listTitle.toStdString();
    }
}

TEST_F(ActionButtons, TheVisitThatEndsTheMonthStillLeavesItsListOpen) {
    // The visit moves the day from 29 to 30, which ends the game. The 9 and 3 scripted after the
    // six offers would bring found money and a fine if the trip still drew for them.
    game.m.day = 29;
    for (int d : {11, 11, 11, 11, 11, 11, 9, 3})
        dice.push(d);
    press(work);
    EXPECT_EQ(screen.popups.size(), 1);
    EXPECT_TRUE(screen.popups.first().startsWith("Form8"));
    EXPECT_EQ(game.m.money, 50); // neither found money nor a fine after the month is over
    EXPECT_TRUE(program.game_over);

    game.Do_List_Click(0);
    game.cmd_ok_Click();
    // The end of the month does not close the list already open: row 0, pizza delivery, still pays
    // $20, so 50 becomes 70.
    EXPECT_EQ(game.m.money, 70); // the pizza round is still paid
}

TEST_F(ActionButtons, RowClickShowsTheExecuteButton) {
    press(date);
    game.Do_List_Click(2);
    EXPECT_EQ(game.m.listIndex, 2);
    EXPECT_TRUE(game.m.talk.isEmpty());
    EXPECT_TRUE(screen.talkText.isEmpty());
    EXPECT_TRUE(screen.executeVisible);
}

TEST_F(ActionButtons, AskOutButtonHeldTurnsTheListRed) {
    game.ask_out_cmd_MouseDown();
    EXPECT_TRUE(screen.listRed);
    game.ask_out_cmd_MouseUp();
    EXPECT_FALSE(screen.listRed);
}

// With $50 and, at work, a first offer drawn as 1, each press is refused with a message that
// belongs to one set of rules, so the message shows which branch ran.
TEST_F(ActionButtons, ExecuteRunsTheBranchOfTheTitle) {
    const struct {
        Button button;
        int row;
        std::vector<int> script;
        const char* popup; // the one refusal that shows which rules ran
    } cases[] = {
        {gift, 9, {}, "Form11: You ain't got the dough Bro!"},
        {date, 0, {}, "Form11: Hey...BUDDY are you expecting her to pay for this !!!!"},
        {work,
         0,
         {1, 11, 11, 11, 11, 11},
         "Form11: Can't you see that this job is NOT available today!!"},
        {shop, 0, {}, "Form11: Are you expecting your mother to pay for this!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        newWindow();
        for (int d : c.script)
            dice.push(d);
        press(c.button);
        game.Do_List_Click(c.row);
        screen.clearLog();
        game.cmd_ok_Click();
        EXPECT_EQ(screen.popups, QStringList{c.popup});
        // One move for opening the list and one for the execute button, which counts even when the
        // request is refused.
        EXPECT_EQ(game.m.moves, 2);
        EXPECT_FALSE(screen.executeVisible);
        // The refresh of the stats comes last, after the refusal.
        EXPECT_TRUE(screen.calls.last().startsWith("label moneyspent_lbl"));
    }

    start();
    press(call);
    game.Do_List_Click(0);
    game.cmd_ok_Click();
    // A question has no refusal to look for, so its mark as asked shows that the branch ran.
    EXPECT_TRUE(game.m.questions[0].asked);
}

TEST_F(ActionButtons, ExecuteWithNoRowOnlyCountsTheMove) {
    const struct {
        const char* what;
        // The list of places has 11 rows, numbered 0 to 10, so 11 is the first number past the
        // end.
        int clicked; // -1: no click
        bool newGameAfterClick;
    } cases[] = {
        {"no row clicked", -1, false},
        {"row past the end", 11, false},
        {"list emptied by a new game", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        newWindow();
        press(date);
        if (c.clicked >= 0)
            game.Do_List_Click(c.clicked);
        // The row was valid when it was clicked, but the new game has emptied the list since, so
        // the execute button must check the row against the current list.
        if (c.newGameAfterClick)
            game.rstart_Click({"Bob", 50, 50, 50});
        // Read after the set-up, because the moves made until then differ from case to case.
        const i16 moves = game.m.moves;
        const std::size_t draws = dice.asked().size();
        screen.clearLog();
        game.cmd_ok_Click();

        EXPECT_EQ(game.m.moves, moves + 1);
        EXPECT_EQ(dice.asked().size(), draws);
        EXPECT_TRUE(screen.popups.isEmpty());
        EXPECT_TRUE(screen.sounds.isEmpty());
        EXPECT_EQ(game.m.money, 50);
        EXPECT_EQ(game.m.day, 1);
        // The full log shows that nothing happens beyond hiding the button and refreshing the
        // stats and the money spent.
        EXPECT_EQ(screen.calls,
                  (QStringList{"executevisible 0", "stats 50 50 50", "label moneyspent_lbl $0"}));
    }
}

TEST_F(ActionButtons, ExecuteOnAFreshWindowDoesNothing) {
    game.Do_List_Click(0); // no list title yet: no rules match
    // Gives the clicked row something to point at, so that the missing title, not an empty list,
    // is what keeps the rules from running.
    game.m.listRows = {"stray"};
    game.cmd_ok_Click();
    EXPECT_EQ(game.m.moves, 1);
    EXPECT_TRUE(screen.popups.isEmpty());
}
