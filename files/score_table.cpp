// The top-20 table: the score file "Scores" read, sorted and written back, and its cell texts.
#include "score_table.h"

#include "record_file.h"

#include <QVector>

#include <cmath>

namespace {

constexpr int nameOffset = 0;
constexpr int nameWidth = 20;
constexpr int scoreOffset = 20;
constexpr int daysOffset = 28;
constexpr int spentOffset = 30;

// A record another program or a damaged disk could have left: only what the table can show
// and sort safely is taken in.
bool isSound(const ScoreRec& rec) {
    return std::isfinite(rec.score) && rec.days >= 0;
}

// Plain decimal digits for a score, never an exponent: 15 significant digits, trailing zeros
// of the fraction dropped.
QString plainDecimal(double value) {
    const QString sci = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±x
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(1) + sci.mid(2, e - 2);
    const int exponent = sci.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString text;
    const qsizetype intDigits = exponent + 1; // digits before the point
    if (intDigits <= 0) {
        text = QStringLiteral("0.") + QString(-intDigits, QLatin1Char('0')) + digits;
    } else if (intDigits >= digits.size()) {
        text = digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    } else {
        text = digits.left(intDigits) + QLatin1Char('.') + digits.mid(intDigits);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

} // namespace

void ScoreTable::LoadScores(const QString& path) {
    const RecordFile file(path, recordLength);
    for (int n = 1; n <= slotCount; ++n) {
        const QByteArray record = file.read(n);
        if (record.size() != recordLength)
            continue;
        const ScoreRec rec = decode(record);
        if (rec.score > 0 && isSound(rec))
            recs[n] = rec;
    }
}

void ScoreTable::enterWin(const QString& name, double score, qint16 days, qint64 spent) {
    ScoreRec& spare = recs[slotCount];
    spare.name = name.left(nameWidth).leftJustified(nameWidth, QLatin1Char(' '));
    spare.score = score;
    spare.days = days;
    spare.spent = spent;
}

void ScoreTable::SortScores() {
    std::array<ScoreRec, slotCount + 1> sorted{};
    for (int i = 1; i <= slotCount; ++i) {
        double best = 0;
        int chosen = 0; // stays 0 only when every slot is below 0: slot 0 is always empty
        for (int j = 1; j <= slotCount; ++j) {
            if (recs[j].score >= best) {
                best = recs[j].score;
                chosen = j;
            }
        }
        sorted[i] = chosen == 0 ? ScoreRec{} : recs[chosen];
        if (chosen != 0)
            recs[chosen] = ScoreRec{};
    }
    for (int i = 1; i <= slotCount; ++i)
        recs[i] = sorted[i];
}

bool ScoreTable::isNewEntry(int i, const QString& name, double score) const {
    if (i < 1 || i > 20)
        return false;
    const ScoreRec& rec = recs[i];
    if (!(rec.score > 0) || rec.score != score)
        return false;
    QStringView shown(rec.name);
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    return shown == name;
}

WriteResult ScoreTable::SaveScores(const QString& path) const {
    RecordFile file(path, recordLength);
    QVector<QByteArray> records;
    records.reserve(slotCount);
    bool unchanged = file.isOpen();
    for (int n = 1; n <= slotCount; ++n) {
        records.append(encode(recs[n]));
        unchanged = unchanged && file.read(n) == records.last();
    }
    // A write copies the whole file, whatever lies beyond the records; one that would change
    // no byte is left out.
    if (unchanged)
        return {};
    return file.write(1, records);
}

QByteArray ScoreTable::encode(const ScoreRec& rec) {
    QByteArray record = encodeAnsi(rec.name, nameWidth); // the numbers' puts grow it to 38
    putDouble(record, scoreOffset, rec.score);
    putInt16(record, daysOffset, rec.days);
    putInt64(record, spentOffset, rec.spent);
    return record;
}

ScoreRec ScoreTable::decode(const QByteArray& record) {
    ScoreRec rec;
    if (record.size() != recordLength)
        return rec;
    QString name = decodeAnsi(record.mid(nameOffset, nameWidth));
    // Control bytes would break the grid's row; a blank shows the rest of the name.
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    rec.name = name;
    rec.score = getDouble(record, scoreOffset);
    rec.days = getInt16(record, daysOffset);
    rec.spent = getInt64(record, spentOffset);
    return rec;
}

QString formatScore(double score) {
    if (!std::isfinite(score))
        return QString::number(score);
    if (score == 0)
        return QStringLiteral("0"); // also -0
    const QString text = QString::number(score, 'g', 15);
    if (!text.contains(QLatin1Char('e')))
        return text;
    return plainDecimal(score);
}

QString formatDollars(qint64 scaled) {
    // Unsigned, so that the lowest value still has a magnitude.
    const quint64 magnitude = scaled < 0 ? 0 - quint64(scaled) : quint64(scaled);
    QString text = QString::number(magnitude / 10000);
    if (quint64 fraction = magnitude % 10000; fraction != 0) {
        QString decimals = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += QLatin1Char('.') + decimals;
    }
    return scaled < 0 ? QLatin1Char('-') + text : text;
}
