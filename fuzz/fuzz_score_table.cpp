// The score table as the top-20 window uses it: "Scores" loaded, a win entered into the spare
// slot, sorted, saved and loaded again. What was saved loads back the same, the sort keeps
// every entry in order, and no record the table could not show reaches the file.
//
// Input: a byte whose bit 0 says a win waits; for a win, its score (8 bytes, a double), days
// (2 bytes), dollars spent (2 bytes) and a name (a length byte, then UTF-8); the rest is the
// file "Scores".
#include "record_file.h"
#include "score_table.h"
#include "scratch_file.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

constexpr int fileSize = ScoreTable::slotCount * ScoreTable::recordLength;

bool same(const ScoreRec& a, const ScoreRec& b) {
    // Bits, not values: a score must come back as the very double it was.
    return a.name == b.name && std::bit_cast<quint64>(a.score) == std::bit_cast<quint64>(b.score) &&
           a.days == b.days && a.spent == b.spent;
}

// The win as the game scores it: a whole number from 0 up, on a day from 0 up, dollars
// spent times 10 000, and whatever the name box held.
ScoreRec winOf(InputBytes& in) {
    const QByteArray score = in.bytes(8).leftJustified(8, '\0');
    const QByteArray days = in.bytes(2).leftJustified(2, '\0');
    const QByteArray spent = in.bytes(2).leftJustified(2, '\0');
    const double raw = qFromLittleEndian<double>(score.constData());
    ScoreRec win;
    win.score = std::isfinite(raw) ? std::floor(std::fabs(raw)) : 0;
    win.days = static_cast<qint16>(qFromLittleEndian<quint16>(days.constData()) & 0x7FFF);
    win.spent = qint64(qFromLittleEndian<qint16>(spent.constData())) * 10000;
    const QString name = QString::fromUtf8(in.bytes(in.byte()));
    win.name = name.left(20).leftJustified(20, QLatin1Char(' '));
    return win;
}

std::vector<double> entryScores(const ScoreTable& t) {
    std::vector<double> scores;
    for (int i = 1; i <= ScoreTable::slotCount; ++i) {
        if (t.recs[i].score > 0)
            scores.push_back(t.recs[i].score);
    }
    std::sort(scores.begin(), scores.end());
    return scores;
}

void checkSorted(const ScoreTable& before, const ScoreTable& after) {
    require(entryScores(before) == entryScores(after), "sorting keeps every entry");
    for (int i = 2; i <= ScoreTable::slotCount; ++i)
        require(after.recs[i].score <= after.recs[i - 1].score || after.recs[i - 1].score <= 0,
                "entries stand highest first");
}

void checkFile(const QByteArray& saved, const QByteArray& before) {
    require(saved.size() == std::max<qsizetype>(before.size(), fileSize), "21 records, never less");
    require(saved.mid(fileSize) == before.mid(fileSize), "bytes after the table are kept");
    for (int n = 0; n < ScoreTable::slotCount; ++n) {
        const QByteArray record = saved.mid(n * ScoreTable::recordLength, ScoreTable::recordLength);
        const double score = getDouble(record, 20);
        require(std::isfinite(score), "every saved score is a number");
        require(score <= 0 || getInt16(record, 28) >= 0, "every saved entry has its days");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const bool newScore = in.byte() % 2 == 1;
    const ScoreRec win = newScore ? winOf(in) : ScoreRec{};
    const QByteArray before = in.rest();
    const QString path = scratchPath(QStringLiteral("Scores"));
    putFile(path, before);

    ScoreTable table;
    table.LoadScores(path);
    if (newScore)
        table.recs[ScoreTable::slotCount] = win;
    const ScoreTable unsorted = table;
    table.SortScores();
    checkSorted(unsorted, table);
    require(table.SaveScores(path).ok, "a writable file is saved");
    const QByteArray saved = fileBytes(path);
    checkFile(saved, before);

    ScoreTable back;
    back.LoadScores(path);
    for (int i = 1; i <= ScoreTable::slotCount; ++i) {
        const ScoreRec& held = table.recs[i];
        const ScoreRec expected =
            held.score > 0 ? ScoreTable::decode(ScoreTable::encode(held)) : ScoreRec{};
        require(same(back.recs[i], expected), "what was saved loads back the same");
        require(back.recs[i].name.size() == 20, "a name has 20 characters");
    }
    require(back.SaveScores(path).ok && fileBytes(path).mid(0, fileSize).size() == fileSize,
            "the table loaded back saves again");
    ScoreTable third;
    third.LoadScores(path);
    for (int i = 1; i <= ScoreTable::slotCount; ++i)
        require(same(third.recs[i], back.recs[i]), "a second round changes nothing");
    return 0;
}
