// The fixed content of the game: her names, date places, gifts, jobs, shop items and questions.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

template <std::size_t Rows, std::size_t Cols>
using TextTable = std::array<std::array<QString, Cols>, Rows>;

struct QuestionRec {
    QString question;
    QString answer1; // her negative answer
    QString answer2; // her neutral answer
    QString answer3; // her positive answer
    bool asked = false;
};

namespace tables {

// Row r of each list, 1-based as the rules use them; row 0 stays empty.
const std::array<const char*, 11>& girls();                 // 1..10
const std::array<std::array<const char*, 2>, 12>& places(); // name, price; 1..11
const std::array<std::array<const char*, 2>, 12>& gifts();  // name, price; 1..11
const std::array<std::array<const char*, 2>, 7>& jobs();    // name, wage; 1..6
const std::array<std::array<const char*, 3>, 12>& items();  // name, price, stat; 1..11
// Entries 0..23: question, answer1 (negative), answer2 (neutral), answer3 (positive).
const std::array<std::array<const char*, 4>, 24>& questions();

} // namespace tables
