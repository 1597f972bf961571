// Buying things for himself that raise his looks, brains or luck.
#include "game.h"

void Game::shoppingBranch() {
    const int row = m.listIndex + 1;
    if (row < 1 || row > 11)
        return; // no item chosen: the press only counts as a move

    const double price = m.items[row][2].toDouble();
    const bool affordable = price <= m.money;
    const double f = price / 10 / 100;
    const QString& stat = m.items[row][3];
    bool bought = true;
    // Each purchase closes part of the gap to 100; looks and brains keep their fractions.
    if (stat == QLatin1String("looks") && affordable) {
        m.looks = m.looks + (100 - m.looks) * f;
    } else if (stat == QLatin1String("smart") && affordable) {
        m.smart = m.smart + (100 - m.smart) * f;
    } else if (stat == QLatin1String("luck") && affordable) {
        m.luck = to16(f * sat16(100 - m.luck) + m.luck);
    } else {
        bought = false;
        PlayWav(QStringLiteral("humpf.wav"));
        message(QStringLiteral("Are you expecting your mother to pay for this!!"));
    }
    if (bought) {
        AddMoney(to16(-price));
        PlayWav(QStringLiteral("cashrg.wav"));
    }
    setList({});
}
