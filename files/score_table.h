// The top-20 table and its score file "Scores": load, enter a win, sort, save; no widgets.
#pragma once

#include "record_file.h"

#include <QString>
#include <array>

struct ScoreRec {
    QString name = QString(20, QLatin1Char(' ')); // exactly 20 characters, padded with blanks
    double score = 0;
    qint16 days = 0;
    qint64 spent = 0; // whole dollars times 10 000
};

class ScoreTable {
  public:
    static constexpr int recordLength = 38;
    static constexpr int slotCount = 21; // "slots" is a Qt keyword macro

    // recs[0] unused; 1..20 the top twenty, 21 the spare slot.
    std::array<ScoreRec, 22> recs{};

    // Reads "Scores" at path: every record with a score above 0 replaces its slot; a record
    // that is empty, beyond the end or unsound leaves the slot as it was.
    void LoadScores(const QString& path);
    // A won game into the spare slot, its name padded with blanks or cut to 20 characters.
    void enterWin(const QString& name, double score, qint16 days, qint64 spent);
    // Selection sort, highest first, "at least" scanning upwards.
    void SortScores();
    // Whether slot i (1 to 20) shows the won game: an entry whose name without its trailing
    // blanks and whose score are exactly the winner's. An older entry of the same player with
    // the same score is one too.
    bool isNewEntry(int i, const QString& name, double score) const;
    // Writes slots 1 to 21 as records 1 to 21, unless the file holds them already. A failure
    // leaves the file as it was and says why.
    WriteResult SaveScores(const QString& path) const;

    static QByteArray encode(const ScoreRec& rec);
    static ScoreRec decode(const QByteArray& record); // 38 bytes
};

// Cell formats of the grid.
QString formatScore(double score);    // shortest decimal with at most 15 significant digits
QString formatDollars(qint64 scaled); // "$" is not included; 3400000 gives "340"
