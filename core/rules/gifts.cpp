// Buying her a gift, and her suspicion that his gifts buy her off.
#include "game.h"
#include "line_break.h"

namespace {

// What a disliked gift costs him and what she says; rows without an entry are never disliked.
struct Dislike {
    int change = 0;
    const char* line = nullptr;
};

const Dislike dislikes[12] = {
    {},
    {},
    {-7, " But I told you I'm allergic to chocolates!!! "},
    {-4, " Thanks, but I told you I don't like reading! "},
    {-3, " Thanks, but I told you I don't like listening to this stuff."},
    {},
    {},
    {-2, " Thanks, didn't I tell you this is such a sexist gift."},
    {},
    {},
    {},
    {},
};

// The price band: the dearer the gift, the less each dollar counts.
double bandDivisor(double price) {
    if (price < 100)
        return 21;
    if (price <= 500)
        return 50;
    return 70;
}

} // namespace

void Game::giftBranch() {
    const int row = m.listIndex + 1;
    if (row < 1 || row > 11)
        return; // no gift chosen: the press only counts as a move

    m.work_count = 0;
    const double price = m.gifts[row][2].toDouble();
    if (price <= m.money) {
        QString& mark = m.gifts[row][3];
        QString her;
        bool liked = false;
        if (mark == QLatin1String("n")) {
            g.heartrate = to16((g.heartrate + price / bandDivisor(price)) + m.looks / 25);
            her = QStringLiteral(" I like it thank you!");
        } else if (mark == QLatin1String("+")) {
            g.heartrate = to16(add16(g.heartrate, 12) + m.looks / 25);
            her = QStringLiteral(" Thank you so much. You remembered!");
            liked = true;
        } else if (mark == QLatin1String("-") && dislikes[row].line) {
            g.heartrate = add16(g.heartrate, dislikes[row].change);
            her = QString::fromLatin1(dislikes[row].line);
        }
        if (!her.isEmpty()) {
            setTalk(g.Pname + QStringLiteral(":") + QStringLiteral(" I got something for you.") +
                    crlf + g.Gname + QStringLiteral(":") + her);
        }
        if (liked)
            mark = QStringLiteral("n"); // the bonus of a remembered taste is paid once

        // Her reaction is judged before the gift is paid for.
        display_heart(g.heartrate);
        AddMoney(to16(-price));
        m.spent = to16(price + m.spent);
        m.gift_spent = to16(price + m.gift_spent);
        PlayWav(QStringLiteral("cashrg.wav"));
        BuyOffCheck();
    } else {
        PlayWav(QStringLiteral("humpf.wav"));
        message(QStringLiteral("You ain't got the dough Bro!"));
    }
    setList({});
}

void Game::BuyOffCheck() {
    // More than 80% of all spending went on gifts; in whole dollars 5 x gifts > 4 x all.
    const bool mostlyGifts = 5LL * m.gift_spent > 4LL * m.spent;
    if (!mostlyGifts || g.heartrate < 66)
        return;
    PlayWav(QStringLiteral("sigh.wav"));
    message(g.Gname + QStringLiteral(":") + QStringLiteral(" Are you tring to buy me off!!!"));
    g.heartrate = add16(g.heartrate, -10);
    display_heart(g.heartrate);
    // Never zero: she was at 66 or more, so at least 56 now.
    m.gift_spent = to16(m.gift_spent - m.gift_spent / (g.heartrate / 8.0));
}
