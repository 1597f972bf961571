// The heart meter: shows her affection, decides the game at 0 and at 100, and takes what the
// pop-ups cost her.
#include "game.h"

#include <algorithm>
#include <cmath>

namespace {

// Fewer days, moves and dollars score higher. The factors go in one at a time, left to right:
// the rounding of each step is part of the score.
double winScore(i16 day, i16 moves, i16 spent) {
    const qint64 p = static_cast<qint64>(spent) * 50;
    if (day < 1 || moves < 1 || p < 1)
        return 0; // a win always follows a payment on some day, but never divide by nothing
    double score = 1.0 / (day / 50.0);
    score = score * (1.0 / moves);
    score = score * (1.0 / static_cast<double>(p));
    score = score * 10000000000.0;
    return std::floor(score);
}

} // namespace

void Game::display_heart(i16 hr) {
    // One heart for every five points, filling from the bottom, twenty at most.
    const double n = std::min(roundHalfEven((hr / 100.0) * 20.0), 20.0);
    const int shown = n > 0 ? static_cast<int>(n) : 0;
    screen_.setHearts(shown, QString::number(std::clamp<int>(hr, 0, 100)));

    if (g.heartrate < 1 && !g.game_over) {
        screen_.showPopup(Popup::Form8);
        g.game_over = true;
    }
    if (g.heartrate >= 100 && !g.game_over) {
        screen_.setWinLabel(WinLabel::money, QStringLiteral("Total Money Spent $%1").arg(m.spent));
        screen_.setWinLabel(WinLabel::days, QStringLiteral("Total Days %1").arg(m.day));
        const double score = winScore(m.day, m.moves, m.spent);
        g.win_score = score;
        g.win_name = g.Pname;
        g.win_days = m.day;
        g.win_spent = static_cast<qint64>(m.spent) * 10000;
        g.game_over = true;
        screen_.setWinLabel(WinLabel::score,
                            QStringLiteral("Your Score : ") + QString::number(score, 'f', 0));
        screen_.showPopup(Popup::Form3);
    }
}

void Game::loseAffection(i16 points) {
    g.heartrate = add16(g.heartrate, -static_cast<long long>(points));
    display_heart(g.heartrate);
}
