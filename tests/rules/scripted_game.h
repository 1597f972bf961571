// A started game (Bob, looks 50, smart 40, luck 50, with Samantha) for the rules of play.
#pragma once

#include "game_fixture.h"

#include <ostream>
#include <vector>

// Readable failures: texts as texts rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{";
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(list[i], os);
    }
    *os << "}";
}

class ScriptedGame : public GameFixture {
  protected:
    void SetUp() override { newGame(); }

    // A fresh game; the draws below count from here.
    void newGame() {
        start();
        startDraws_ = dice.asked().size();
    }

    // The n of every draw made since the game started, in order.
    std::vector<int> draws() const {
        return {dice.asked().begin() + static_cast<std::ptrdiff_t>(startDraws_),
                dice.asked().end()};
    }

    void script(std::initializer_list<int> values) {
        for (const int v : values)
            dice.push(v);
    }

    // Chooses a row and presses the execute button, as the player does.
    void press(int row) {
        game.Do_List_Click(row);
        game.cmd_ok_Click();
    }

    // The dialogue of the game's two speakers, joined as the dialogue box joins lines.
    static QString lines(std::initializer_list<QString> parts) {
        return QStringList(parts).join(QStringLiteral("\r\n"));
    }

    // The calls recorded since the log was last cleared that start with one of the prefixes.
    QStringList callsOf(std::initializer_list<const char*> prefixes) const {
        QStringList out;
        for (const QString& c : screen.calls)
            for (const char* p : prefixes)
                if (c.startsWith(QLatin1String(p))) {
                    out << c;
                    break;
                }
        return out;
    }

  private:
    std::size_t startDraws_ = 0;
};
