// The job board's complaint comes before the visit's day: on the visit that ends the month she
// still complains, and the lose screen opens after her.
#include "scripted_game.h"

namespace {

using ComplaintBeforeMonthsEnd = ScriptedGame;

const QString monthText =
    QStringLiteral(" Hey Pal! you've been at it for a month. I think you should give up!!!");

TEST_F(ComplaintBeforeMonthsEnd, TheFourthVisitOnDay29OpensHerComplaintThenTheLoseScreen) {
    struct Case {
        const char* what;
        i16 firstDay;
        int visits; // visits to the job board in a row, the last from day 29
        i16 workCountAtStart;
    };
    const Case cases[] = {
        {"a count of three standing on day 29", 29, 1, 3},
        {"four visits in a row, the fourth reaching day 30", 26, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newGame();
        game.m.day = c.firstDay;
        game.m.work_count = c.workCountAtStart;
        for (int v = 1; v <= c.visits; ++v) {
            screen.clearLog();
            script({11, 11, 11, 11, 11, 11, 1, 1}); // six offers, no money found, no fine
            game.Command4_Click();
        }
        EXPECT_EQ(callsOf({"sound sigh", "popup", "label days_lbl"}),
                  QStringList({"sound sigh.wav", "popup Form9", "label days_lbl Day 30",
                               "popup Form8 " + monthText}));
        EXPECT_TRUE(program.game_over);
        EXPECT_EQ(game.m.work_count, 1);
        EXPECT_EQ(screen.listRows.size(), 6); // the board stays open
    }
}

} // namespace
