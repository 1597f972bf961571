// Her answers on the phone, the marks they leave, the end of a call and asking her out.
#include "game.h"
#include "line_break.h"

#include <algorithm>
#include <vector>

namespace {

// A mark that an answer writes: a date place (P) or a gift (G), its row and the mark.
struct MarkWrite {
    char table;
    int row;
};

struct QuestionMarks {
    std::vector<MarkWrite> liked;    // written "+" by her liking answer, in this order
    std::vector<MarkWrite> disliked; // written "-" by her disliking answer
};

const std::vector<QuestionMarks>& questionMarks() {
    static const std::vector<QuestionMarks> marks = {
        {{}, {}},                            // 0 living here
        {{}, {}},                            // 1 work
        {{}, {}},                            // 2 dog or cat
        {{{'P', 8}}, {{'P', 8}}},            // 3 the drama
        {{{'P', 11}}, {{'P', 11}}},          // 4 the pub
        {{{'P', 10}}, {{'P', 10}}},          // 5 the nightclub
        {{{'G', 3}}, {{'G', 3}}},            // 6 the book
        {{}, {}},                            // 7 brothers or sisters
        {{}, {{'P', 2}}},                    // 8 the movie
        {{{'G', 4}}, {{'G', 4}}},            // 9 the music CDs
        {{{'P', 1}}, {}},                    // 10 the restaurant
        {{{'G', 2}}, {{'G', 2}}},            // 11 the chocolates
        {{{'G', 10}, {'G', 7}}, {{'G', 7}}}, // 12 the ring and the jewellery
        {{{'P', 7}}, {{'P', 7}}},            // 13 the rock concert
        {{{'G', 8}}, {}},                    // 14 the mobile phone
        {{{'G', 9}}, {}},                    // 15 the dress
        {{}, {}},                            // 16 cooking
        {{{'P', 4}}, {}},                    // 17 the beach
        {{{'P', 9}}, {{'P', 9}}},            // 18 the carnival
        {{}, {}},                            // 19 the internet
        {{{'P', 4}}, {}},                    // 20 the beach
        {{}, {}},                            // 21 money
        {{}, {}},                            // 22 swings
        {{{'P', 10}}, {{'P', 10}}},          // 23 the nightclub
    };
    return marks;
}

} // namespace

void Game::questionBranch() {
    const int q = m.listIndex;
    if (q < 0 || q >= static_cast<int>(questionMarks().size()))
        return; // no question chosen: the press only counts as a move

    QuestionRec& rec = m.questions[q];
    const QString asking = g.Pname + QStringLiteral(": ") + rec.question + crlf;
    setTalk(asking);

    // Every question warms her, a repeated one too.
    g.heartrate = add16(g.heartrate, g.heartrate >= 50 ? 1 : 2);
    display_heart(g.heartrate);

    if (!rec.asked) {
        m.questions_asked = add16(m.questions_asked, 1);
        rec.asked = true;
        const int r = Roll(10);
        const QString& answer = r == 3 ? rec.answer3 : (r == 7 ? rec.answer1 : rec.answer2);
        setTalk(asking + g.Gname + QStringLiteral(": ") + answer);
        if (r == 3 || r == 7) {
            const QuestionMarks& marks = questionMarks()[q];
            const auto& writes = r == 3 ? marks.liked : marks.disliked;
            const QString mark = r == 3 ? QStringLiteral("+") : QStringLiteral("-");
            for (const MarkWrite& w : writes)
                (w.table == 'P' ? m.places : m.gifts)[w.row][3] = mark;
        }
    } else {
        PlayWav(QStringLiteral("sigh.wav"));
        setTalk(asking + g.Gname + QStringLiteral(": ") +
                QStringLiteral("You asked me that before! You don't remember anything about me."));
        g.heartrate = add16(g.heartrate, -8);
        display_heart(g.heartrate);
        m.questions_asked = add16(m.questions_asked, 1);
    }

    // The third question, counted across calls, ends the call and the day.
    if (m.questions_asked >= 3) {
        AddDays(1);
        m.questions_asked = 0;
        screen_.setAskOutVisible(false);
        setTalk(m.talk + crlf + g.Gname + QStringLiteral(":") +
                QStringLiteral(" I have to go now. BYE!!"));
        PlayWav(QStringLiteral("phoned.wav"));
        setList({});
    }
}

void Game::ask_out_cmd_Click() {
    const QString asking = g.Pname + QStringLiteral(": ") +
                           QStringLiteral(" Do you want to go out some time?") + crlf + g.Gname +
                           QStringLiteral(": ");
    if (g.heartrate >= g.date_needed) {
        setTalk(asking + QStringLiteral("OK. Come pick me up at 8.00 this Friday.") + crlf +
                g.Pname + QStringLiteral(": See you at 8.00."));
        g.said_yes = true;
        screen_.setTakeHerOutEnabled(true);
        screen_.setAskOutVisible(false);
        return;
    }

    static const char* const refusals[7][2] = {
        {},
        {"You hardly know me.", ": I know a lot about you."},
        {"I'm busy these few days.", ": OK. Then."},
        {"I realy dont know you.", ": What better way to get to know me."},
        {"I'm not looking for a relationship right now.", ": OK."},
        {"Nope.", ": OK."},
        {"I don't know. Some other time.", ": OK."},
    };
    const int r = std::clamp(Roll(6), 1, 6);
    setTalk(asking + QString::fromLatin1(refusals[r][0]) + crlf + g.Pname +
            QString::fromLatin1(refusals[r][1]));
    screen_.setAskOutVisible(false);
}
