// Taking her out: the price, the day, her boredom, the outcome of the date and her words.
#include "game.h"
#include "line_break.h"

#include <algorithm>
#include <cmath>

namespace {

// One date place. Outcome columns: 0 her refusal (a loss), 1 to 3 the good outcomes (gains),
// 4 the ordinary outcome (a gain).
struct Place {
    const char* sound; // nullptr: the place has no sound
    const char* his;
    bool readsLiked;
    bool readsDisliked;
    int change[5];
    const char* her[5];
};

// Rows 1 to 11; the movie (row 2) has rules of its own and only its line is used.
const Place placeRows[12] = {
    {},
    {"dinner.wav",
     " Did you enjoy the dinner?",
     true,
     false,
     {0, 5, 8, 12, 3},
     {"", " Yeah, it was Good....", " Yeah, it was Great....", " Yeah, it was Fabulous ....",
      " Yeah, it was OK...."}},
    {nullptr, " Did you like the movie?", false, true, {}, {}},
    {"birds.wav",
     " Did you have fun today?",
     false,
     false,
     {0, 2, 4, 6, 1},
     {"", " Yeah, it was Fun....", " Yeah, it was Great Fun....",
      " Yeah, I never had so much Fun ....", " Yeah, it was OK...."}},
    {"beach.wav",
     " Did you have fun today?",
     true,
     false,
     {0, 2, 4, 6, 1},
     {"", " Yeah, I did....", " Yeah, it was great fun....", " Yeah, it was so wonderful....",
      " Yeah, it was ok...."}},
    {nullptr,
     " How was that?",
     false,
     false,
     {0, 2, 4, 6, 1},
     {"", " Yeah, it was good....", " Yeah, it was really Good....",
      " They had 'the' best PIZZA!!  ....", " Yeah, it was OK...."}},
    {"bowling.wav",
     " Did you enjoy that?",
     false,
     false,
     {0, 4, 6, 8, 2},
     {"", " Yeah, it was Fun....", " Yeah, it was Great Fun....",
      " Yeah, I never had so much Fun ....", " Yeah, it was OK...."}},
    {"rock.wav",
     " Did you like the Concert?",
     true,
     true,
     {-8, 8, 10, 14, 6},
     {" No. I told you I hate hard rock.", " Yeah, it was Good....", " Yeah, it was Great....",
      " Yeah, it was Great, I really enjoyed it  ....", " Yeah, it was OK...."}},
    {"play.wav",
     " Did you like the Drama?",
     true,
     true,
     {-7, 3, 5, 8, 2},
     {" No. I told you I don't like plays!", " Yeah, it was Good....", " Yeah, it was Great....",
      " Yeah, it was beautiful ....", " Yeah, it was OK...."}},
    {"carnival.wav",
     " Did you have fun?",
     true,
     true,
     {-8, 4, 6, 8, 2},
     {" No. I told you I don't like going on that stupid Ferris wheel!", " Yeah, it was Fun....",
      " Yeah, it was Great Fun....", " Yeah, I never had so much Fun ....",
      " Yeah, it was OK...."}},
    {"club.wav",
     " Did you like the Club?",
     true,
     true,
     {-7, 4, 7, 9, 2},
     {" No. You know I don't like places like this.", " Yeah, it was Good....",
      " Yeah, it was Great....", " Yeah, it was MAD ....", " Yeah, it was OK...."}},
    {"pub.wav",
     " Did you like the Pub?",
     true,
     true,
     {-7, 2, 4, 6, 1},
     {" No. I told you I don't drink.", " Yeah, it was Good....", " Yeah, it was Great....",
      " Yeah, it was Great, I got wasted ....", " Yeah, it was OK...."}},
};

constexpr int movieRow = 2;

// A gain of k: his looks add a share of it, rounded halves to even.
i16 gain(i16 heartrate, double looks, int k) {
    return to16(looks * (k / 100.0) + add16(heartrate, k));
}

} // namespace

void Game::placesBranch() {
    const int row = m.listIndex + 1;
    if (row < 1 || row > 11)
        return; // no place chosen: the press only counts as a move

    SpeedingFine();
    m.work_count = 0;
    const double price = m.places[row][2].toDouble();
    if (price <= m.money) {
        AddMoney(to16(-price));
        m.spent = to16(m.spent + price);
        AddDays(1);
        const QString her = row == movieRow ? movieDate() : ordinaryDate(row);
        display_heart(g.heartrate);
        setTalk(g.Pname + QStringLiteral(":") + QString::fromLatin1(placeRows[row].his) + crlf +
                g.Gname + QStringLiteral(":") + her);
    } else {
        message(QStringLiteral("Hey...BUDDY are you expecting her to pay for this !!!!"));
    }

    setList({});
}

void Game::dateBoredom(int row) {
    // She is bored when the place was visited within the cool-down; the day is already the one
    // this date reaches.
    if (m.last_date[row] > m.day - m.date_cooldown)
        Complain(QStringLiteral("b"));
    m.last_date[row] = m.day;
}

QString Game::movieDate() {
    const QString mark = m.places[movieRow][3];
    dateBoredom(movieRow);
    if (g.snd_on)
        PlayWav(QStringLiteral("movie%1.wav").arg(Roll(7)));
    int r = std::clamp(Roll(4), 1, 4);
    if (mark == QLatin1String("-"))
        r = 5; // the draw is spent all the same
    switch (r) {
    case 1:
        g.heartrate = add16(g.heartrate, -3);
        return QStringLiteral(" I didn't like it too much");
    case 2:
        g.heartrate = gain(g.heartrate, m.looks, 5);
        return QStringLiteral(" I think it was OK");
    case 3:
        g.heartrate = gain(g.heartrate, m.looks, 8);
        return QStringLiteral(" I loved it!!!! You have good taste ") + g.Pname +
               QStringLiteral(".");
    case 4:
        g.heartrate = add16(g.heartrate, -5);
        return QStringLiteral(" That movie was Bad!!! I don't know why you wanted to watch it!");
    default:
        g.heartrate = add16(g.heartrate, -7);
        return QStringLiteral(" No. I told you I don't like these kind of movies!");
    }
}

QString Game::ordinaryDate(int row) {
    const Place& place = placeRows[row];
    const QString mark = m.places[row][3];
    if (g.snd_on && place.sound)
        PlayWav(QString::fromLatin1(place.sound));
    dateBoredom(row);
    int r;
    if (place.readsLiked && mark == QLatin1String("+")) {
        r = Roll(3);
    } else if (place.readsDisliked && mark == QLatin1String("-")) {
        r = 0;
    } else {
        const int n = static_cast<int>(std::floor((100 - m.luck) / 10.0)) + 3;
        r = Roll(n);
    }
    // Only the places that read a dislike ever get r = 0, and each has its refusal.
    const int column = r == 0 ? 0 : (r >= 1 && r <= 3 ? r : 4);
    const int k = place.change[column];
    g.heartrate = column == 0 ? add16(g.heartrate, k) : gain(g.heartrate, m.looks, k);
    return QString::fromLatin1(place.her[column]);
}
