// A new game: the state of a fresh game, her face and the stats shown beside the hearts.
#include "blanks.h"
#include "game.h"

#include <algorithm>

namespace {

// A draw is 1..n; a bad one must still pick an existing row.
int row(int draw, int rows) {
    return std::clamp(draw, 1, rows);
}

} // namespace

void Game::Form_Load(const PlayerSetup& setup) {
    Restart(true, setup);
    updatestats();
}

// With newgirl false her face and name stay as they were, while marks, asked flags, money and
// affection start afresh.
void Game::Restart(bool newgirl, const PlayerSetup& setup) {
    g.new_score = false;
    g.win_name.clear();
    g.win_score = 0;

    g.snd_on = true;
    screen_.setSoundsChecked(true);

    m.spent = 0;
    m.moves = 0;
    g.game_over = false;

    std::fill(m.last_date.begin() + 1, m.last_date.end(), i16{-3});
    m.date_cooldown = 3;
    m.gift_spent = 0;

    m.day = 1;
    // Must be at least 1, with game_over already cleared, before display_heart runs below, or the
    // lose screen would open at once; 10 shows two hearts.
    g.heartrate = 10;
    m.money = 50;

    g.said_yes = false;
    screen_.setTakeHerOutEnabled(false);

    // Before the face, whose tool tip greets the present player.
    g.Pname = trimBlanks(setup.name_txt);

    if (newgirl) {
        ChangeFace();
        for (std::size_t r = 1; r < m.girls.size(); ++r)
            m.girls[r] = QString::fromLatin1(tables::girls()[r]);
        g.Gname = m.girls[static_cast<std::size_t>(row(Roll(10), 10))];
    }

    m.looks = setup.looks;
    // A slider of 50 is stored as 40, and updatestats adds the 10 back for display.
    m.smart = setup.smart - 10;
    m.luck = sat16(setup.luck);

    m.questions_asked = 0;
    // The sum runs from 21 to 35, so ask_out_cmd_Click refuses at the opening affection of 10
    // until she has warmed by at least 11.
    g.date_needed = sat16(Roll(15) + 20);

    for (std::size_t r = 1; r < tables::places().size(); ++r) {
        m.places[r][1] = QString::fromLatin1(tables::places()[r][0]);
        m.places[r][2] = QString::fromLatin1(tables::places()[r][1]);
        m.places[r][3] = QStringLiteral("n");
    }
    for (std::size_t r = 1; r < tables::gifts().size(); ++r) {
        m.gifts[r][1] = QString::fromLatin1(tables::gifts()[r][0]);
        m.gifts[r][2] = QString::fromLatin1(tables::gifts()[r][1]);
        // Wipes any + or - that her answers left in the last game; giftBranch compares these exact
        // letters, and an unknown mark would earn no affection.
        m.gifts[r][3] = QStringLiteral("n");
    }
    for (std::size_t r = 1; r < tables::jobs().size(); ++r) {
        m.jobs[r][1] = QString::fromLatin1(tables::jobs()[r][0]);
        m.jobs[r][2] = QString::fromLatin1(tables::jobs()[r][1]);
    }
    for (std::size_t r = 1; r < tables::items().size(); ++r) {
        // Columns shift up by one: name, price and stat key land in 1, 2 and 3, and shoppingBranch
        // reads the last two there.
        for (std::size_t c = 0; c < 3; ++c)
            m.items[r][c + 1] = QString::fromLatin1(tables::items()[r][c]);
    }
    for (std::size_t e = 0; e < tables::questions().size(); ++e) {
        const auto& q = tables::questions()[e];
        // Replacing the whole record clears its asked flag, so the first asking draws an answer
        // again instead of costing 8 affection.
        m.questions[e] = QuestionRec{QString::fromLatin1(q[0]), QString::fromLatin1(q[1]),
                                     QString::fromLatin1(q[2]), QString::fromLatin1(q[3]), false};
    }

    setTalk(QString());
    display_heart(g.heartrate);
    screen_.setLabel(Label::days_lbl, QStringLiteral("Day %1").arg(m.day));
    screen_.setLabel(Label::money_lbl, QStringLiteral("Bank Balance: $%1").arg(m.money));
    // Also puts listIndex back to -1, so a press before a new choice picks no row.
    setList({});
    screen_.setListToolTip(QString());
}

void Game::ChangeFace() {
    const int n = row(Roll(11), 11);
    screen_.setFace(QStringLiteral("girl%1.bmp").arg(n), QStringLiteral("Hi ") + g.Pname);
}

void Game::updatestats() {
    screen_.setStats(to16(m.looks), to16(m.smart + 10), m.luck);
    screen_.setLabel(Label::moneyspent_lbl, QStringLiteral("$%1").arg(m.spent));
}

void Game::rstart_Click(const PlayerSetup& setup) {
    Restart(false, setup);
    updatestats();
    screen_.setTakeHerOutEnabled(false);
}
