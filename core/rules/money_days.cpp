// Money and days, her complaints and the three random events.
#include "game.h"

void Game::AddMoney(i16 amount) {
    m.money = add16(m.money, amount);
    screen_.setLabel(Label::money_lbl,
                     QStringLiteral("Bank Balance: $") + QString::number(m.money));
}

void Game::AddDays(i16 ndays) {
    m.day = add16(m.day, ndays);
    // The label counts on after the game has ended; only the month's end is judged once.
    screen_.setLabel(Label::days_lbl, QStringLiteral("Day ") + QString::number(m.day));
    if (m.day >= 30 && !g.game_over) {
        screen_.showPopup(
            Popup::Form8,
            QStringLiteral(
                " Hey Pal! you've been at it for a month. I think you should give up!!!"));
        g.game_over = true;
    }
}

void Game::Complain(const QString& kind) {
    PlayWav(QStringLiteral("sigh.wav")); // she sighs even when the game is over
    if (kind == QLatin1String("b") && !g.game_over)
        screen_.showPopup(Popup::Form10);
    if (kind == QLatin1String("w") && !g.game_over)
        screen_.showPopup(Popup::Form9);
}

// Every event draws first and tests afterwards, so a draw is spent even when nothing can happen.

void Game::SpeedingFine() {
    const int r = Roll(m.luck + 10);
    if (r != 3 || m.money <= 60 || g.game_over)
        return;
    AddMoney(-60);
    PlayWav(QStringLiteral("police.wav"));
    screen_.showPopup(Popup::Form7);
}

void Game::FoundMoney() {
    const int r = Roll(100 - m.luck + 10);
    if (r != 9 || g.game_over)
        return;
    PlayWav(QStringLiteral("found.wav"));
    AddMoney(100);
    screen_.showPopup(Popup::Form6);
}

void Game::CatAccident() {
    const int r = Roll(m.luck + 10);
    if (r != 3 || g.game_over)
        return;
    PlayWav(QStringLiteral("cat.wav")); // the one sound heard to its end before the pop-up
    screen_.showPopup(Popup::Form4);
}
