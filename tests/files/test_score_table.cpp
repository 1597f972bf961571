// The top-20 table: the score file byte for byte, the sort's order, bad files, cell formats.
#include "file_bytes.h"
#include "record_file.h"
#include "score_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Builds a record the way the table holds it: the name is padded with blanks or cut to exactly 20
// characters, so "Ann" becomes "Ann" and 17 blanks. Without the padding, comparisons with loaded
// records would fail on the name's length.
ScoreRec entry(const QString& name, double score, qint16 days = 1, qint64 spent = 0) {
    ScoreRec r;
    r.name = name.leftJustified(20, QLatin1Char(' '), true);
    r.score = score;
    r.days = days;
    r.spent = spent;
    return r;
}

// Turns the whole record into one string, so a single comparison covers all four fields and a
// failure prints them. Seventeen significant digits are enough to tell any two different doubles
// apart, so an inexact score cannot pass as equal.
std::string describe(const ScoreRec& r) {
    return QStringLiteral("[%1|%2|%3|%4]")
        .arg(r.name, QString::number(r.score, 'g', 17), QString::number(r.days),
             QString::number(r.spent))
        .toStdString();
}

// The names of slots 1..21, trimmed, with "-" for an empty slot.
std::string order(const ScoreTable& t) {
    std::string s;
    for (int i = 1; i <= ScoreTable::slotCount; ++i) {
        const QString name = t.recs[i].name.trimmed();
        // The score alone decides whether a slot is empty: a slot with a name but score 0 shows as
        // "-". No blank follows slot 21, so a fully empty table gives 21 dashes with 20 blanks
        // between them.
        s += (t.recs[i].score > 0 ? name.toStdString() : "-") + (i < 21 ? " " : "");
    }
    return s;
}

// Gives the end of an order() string when the slots from this one through 21 are empty;
// emptyTail(20) is "- -". It has to follow the same separator rule as order().
std::string emptyTail(int from) {
    std::string s;
    for (int i = from; i <= 21; ++i)
        s += i < 21 ? "- " : "-";
    return s;
}

// Records spelled out byte by byte, as another program would have written them.
const QByteArray annRecord("Ann                 "              // name
                           "\x00\x00\x00\x00\xA0\x46\xE0\x40"  // 33333.0
                           "\x0F\x00"                          // day 15
                           "\x00\x09\x3D\x00\x00\x00\x00\x00", // $400
                           38);
// The explicit 38 keeps the zero bytes, where a plain C string would end. It is 20 bytes of name,
// 8 of score, 2 of day and 8 of money, with the numbers' low byte first: 14 00 is 20, and C0 CF 6A
// 00 is 7000000, or $700 in ten-thousandths of a dollar.
const QByteArray zoeRecord("Zo\xEB                 "           // Windows-1252 e-diaeresis
                           "\x00\x00\x00\x00\x00\x40\xC7\x40"  // 11904.0
                           "\x14\x00"                          // day 20
                           "\xC0\xCF\x6A\x00\x00\x00\x00\x00", // $700
                           38);
// An empty slot is stored with a name of 20 blanks, not zero bytes; only the 18 bytes of score,
// day and money are zero.
const QByteArray emptyRecord = QByteArray(20, ' ') + QByteArray(18, '\0');

// The record comes in by value, so the shared constants stay as they are. The score starts at byte
// 20, right after the name, and the length 8 must be given because most of these patterns contain
// zero bytes.
QByteArray withScore(QByteArray record, const char* eightBytes) {
    record.replace(20, 8, QByteArray(eightBytes, 8));
    return record;
}

class ScoreFileTest : public ::testing::Test {
  protected:
    // Each test gets its own fixture object and so its own folder, which is removed with it. It
    // must be declared before the path below, because members are initialised in that order.
    QTemporaryDir dir;
    QString scores = dir.filePath(QStringLiteral("Scores"));
};

} // namespace

TEST_F(ScoreFileTest, KnownTableGivesItsBytes) {
    ScoreTable t;
    t.recs[1] = entry(QStringLiteral("Ann"), 33333, 15, 4000000);
    t.recs[2] = entry(QStringLiteral(u"Zo\u00EB"), 11904, 20, 7000000);
    ASSERT_TRUE(t.SaveScores(scores));

    QByteArray expected = annRecord + zoeRecord;
    // Records 3 to 21 are written even though they are empty, the spare slot 21 included, so a
    // saved table comes to 21 * 38 = 798 bytes.
    for (int i = 3; i <= 21; ++i)
        expected += emptyRecord;
    ASSERT_EQ(expected.size(), 798);
    EXPECT_EQ(bytesOf(scores), expected);

    // Reading back into a second table checks decoding against the original records, while the
    // byte comparison above checks encoding against fixed data. An error made alike in both
    // directions would pass this half but not the other.
    ScoreTable back;
    back.LoadScores(scores);
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(describe(back.recs[i]), describe(t.recs[i])) << i;
}

TEST_F(ScoreFileTest, FileWrittenElsewhereReads) {
    // Record 2 has a name but score 0 and record 3 a negative score: both count as empty, so
    // those slots keep what they held.
    QByteArray zero = withScore(zoeRecord, "\0\0\0\0\0\0\0\0");
    // The score is stored low byte first, so the last byte, BF, holds the sign bit.
    QByteArray negative = withScore(annRecord, "\x00\x00\x00\x00\x00\x00\xF0\xBF"); // -1.0
    putBytes(scores, zoeRecord + zero + negative);

    ScoreTable t;
    t.recs[2] = entry(QStringLiteral("Kept"), 7);
    t.LoadScores(scores);
    EXPECT_EQ(describe(t.recs[1]),
              describe(entry(QStringLiteral(u"Zo\u00EB"), 11904, 20, 7000000)));
    EXPECT_EQ(describe(t.recs[2]), describe(entry(QStringLiteral("Kept"), 7)));
    EXPECT_EQ(describe(t.recs[3]), describe(ScoreRec{}));
    EXPECT_EQ(bytesOf(scores).size(), 3 * 38); // reading leaves the file alone
}

// Each case fills a few slots, sorts, and compares the order of all 21. The names carry the
// original slot number, so the expected string shows where each record came from.
TEST(SortScores, Order) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> filled; // slot, score; the name is "s<slot>"
        std::string expected;
    };
    // The tie rule is that the higher slot goes first. A fresh win waits in slot 21, so a 500
    // there lands above the 500 from slot 1, giving "s21 s1 s2"; three equal scores come out fully
    // reversed.
    const Case cases[] = {
        {"highest first, empties at the bottom",
         {{3, 10}, {7, 30}, {12, 20}},
         "s7 s12 s3 " + emptyTail(4)},
        {"a new score equal to an old one goes above it",
         {{1, 500}, {2, 300}, {21, 500}},
         "s21 s1 s2 " + emptyTail(4)},
        {"equal scores: the higher slot first",
         {{1, 5}, {2, 5}, {3, 5}},
         "s3 s2 s1 " + emptyTail(4)},
        {"a negative score is dropped", {{1, 5}, {21, -5}}, "s1 " + emptyTail(2)},
        {"a table of negatives empties", {}, emptyTail(1)},
    };
    for (const Case& c : cases) {
        ScoreTable t;
        // An empty list marks the case of negatives only: every slot is filled, with scores from
        // -2 in slot 1 down to -22 in slot 21.
        if (c.filled.empty()) {
            for (int i = 1; i <= 21; ++i)
                t.recs[i] = entry(QStringLiteral("neg"), -1.0 - i);
        }
        for (const auto& [slot, score] : c.filled)
            t.recs[slot] = entry(QStringLiteral("s%1").arg(slot), score);
        t.SortScores();
        EXPECT_EQ(order(t), c.expected) << c.what;
        for (int i = 1; i <= 21; ++i) {
            // Written as a negated comparison so that a NaN score would count as empty too. Such a
            // slot must equal a default record in every field, so no name, day or money may be
            // left behind by a dropped score.
            if (!(t.recs[i].score > 0)) {
                EXPECT_EQ(describe(t.recs[i]), describe(ScoreRec{})) << c.what << " slot " << i;
            }
        }
    }
}

// enterWin writes the won game to slot 21 and does not sort, so the record is looked for there.
// The cases cover a short name that is padded, a null name that becomes 20 blanks, and 26 letters
// cut to the first 20.
TEST(EnterWin, TheSpareSlotTakesTheWonGame) {
    const struct {
        QString name;
        QString stored;
    } cases[] = {
        {QStringLiteral("Bob"), QStringLiteral("Bob") + QString(17, ' ')},
        {QString(), QString(20, ' ')},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QStringLiteral("ABCDEFGHIJKLMNOPQRST")},
    };
    for (const auto& c : cases) {
        ScoreTable t;
        t.recs[20] = entry(QStringLiteral("Old"), 7);
        t.enterWin(c.name, 250.5, 12, 3400000);
        EXPECT_EQ(describe(t.recs[21]), describe(entry(c.stored, 250.5, 12, 3400000)))
            << c.name.toStdString();
        EXPECT_EQ(describe(t.recs[20]), describe(entry(QStringLiteral("Old"), 7)));
    }
}

// A stored name loses its trailing blanks before the comparison, while leading blanks and case
// still count. The name asked for is not trimmed, so "Bob " does not match a stored "Bob". The
// score must match exactly: 500 is not 500.25.
TEST(IsNewEntry, NameWithoutTrailingBlanksAndScoreExactly) {
    ScoreTable t;
    t.recs[1] = entry(QStringLiteral("Bob"), 500);
    t.recs[2] = entry(QStringLiteral(" Bob"), 500);
    t.recs[3] = entry(QStringLiteral("bob"), 500);
    t.recs[4] = entry(QStringLiteral("Bob"), 500.25);
    t.recs[5] = entry(QStringLiteral("Bob"), 500); // the same player's older equal game
    // This record matches in name and score, so the false expected for slot 21 can only come from
    // the slot number: the spare slot is not part of the list.
    t.recs[21] = entry(QStringLiteral("Bob"), 500);
    const struct {
        int slot;
        QString name;
        double score;
        bool isNew;
    } cases[] = {
        {1, QStringLiteral("Bob"), 500, true},
        {2, QStringLiteral("Bob"), 500, false},
        {2, QStringLiteral(" Bob"), 500, true},
        {3, QStringLiteral("Bob"), 500, false},
        {4, QStringLiteral("Bob"), 500, false},
        {4, QStringLiteral("Bob"), 500.25, true},
        {5, QStringLiteral("Bob"), 500, true},
        {1, QStringLiteral("Bob "), 500, false},
        {21, QStringLiteral("Bob"), 500, false},
        {0, QString(), 0, false},
        {6, QString(), 0, false}, // an empty slot is no entry
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.isNewEntry(c.slot, c.name, c.score), c.isNew)
            << "slot " << c.slot << " '" << c.name.toStdString() << "' " << c.score;
    }
}

// Equal scores put the higher slot first, so every sort reverses a tied pair: Ann in slot 1 and
// Bea in slot 2 come out as Bea, Ann, and the saved file makes that the next starting order. Cy,
// with 100, stays third.
TEST_F(ScoreFileTest, TwoOlderEqualEntriesSwapAtEveryOpening) {
    ScoreTable t;
    t.recs[1] = entry(QStringLiteral("Ann"), 500);
    t.recs[2] = entry(QStringLiteral("Bea"), 500);
    t.recs[3] = entry(QStringLiteral("Cy"), 100);
    ASSERT_TRUE(t.SaveScores(scores));
    for (const char* expected : {"Bea Ann Cy ", "Ann Bea Cy ", "Bea Ann Cy "}) {
        ScoreTable opening; // each opening reads the file, sorts and writes it back
        opening.LoadScores(scores);
        opening.SortScores();
        ASSERT_TRUE(opening.SaveScores(scores));
        EXPECT_EQ(order(opening), expected + emptyTail(4));
        // The first three bytes of the file belong to the name in record 1, so this shows that the
        // swapped order reached the file and not just the table in memory.
        EXPECT_EQ(bytesOf(scores).left(3), QByteArray(expected).left(3));
    }
}

TEST_F(ScoreFileTest, FirstWinWithNoFile) {
    ScoreTable t;
    t.LoadScores(scores);
    // Loading from a missing path leaves a file of zero bytes behind and the table empty.
    EXPECT_EQ(bytesOf(scores), QByteArray()); // created empty
    EXPECT_EQ(order(t), emptyTail(1));

    t.recs[21] = entry(QStringLiteral("Ann"), 33333, 15, 4000000);
    t.SortScores();
    EXPECT_EQ(order(t), "Ann " + emptyTail(2));
    ASSERT_TRUE(t.SaveScores(scores));
    QByteArray expected = annRecord;
    // Sorting moved Ann from slot 21 to slot 1, so the 20 records after hers are all empty, the
    // spare one included.
    for (int i = 2; i <= 21; ++i)
        expected += emptyRecord;
    EXPECT_EQ(bytesOf(scores), expected);
}

TEST_F(ScoreFileTest, ScoreBelowTwentyEntriesGoesToSlot21) {
    ScoreTable t;
    for (int i = 1; i <= 20; ++i)
        t.recs[i] = entry(QStringLiteral("p%1").arg(i), 1000 - i);
    // The other scores run from 999 down to 980, so 10 is the lowest and stays in slot 21 after
    // the sort.
    t.recs[21] = entry(QStringLiteral("low"), 10);
    t.SortScores();
    EXPECT_EQ(t.recs[20].name.trimmed(), QStringLiteral("p20"));
    EXPECT_EQ(t.recs[21].name.trimmed(), QStringLiteral("low"));
    ASSERT_TRUE(t.SaveScores(scores));
    // Reads the one record directly, with numbering from 1, so the check does not depend on
    // LoadScores.
    EXPECT_EQ(ScoreTable::decode(RecordFile(scores, 38).read(21)).name.trimmed(),
              QStringLiteral("low"));

    // The next low win takes slot 21 over.
    ScoreTable next;
    next.LoadScores(scores);
    next.recs[21] = entry(QStringLiteral("lower"), 5);
    next.SortScores();
    EXPECT_EQ(next.recs[21].name.trimmed(), QStringLiteral("lower"));
    EXPECT_EQ(next.recs[1].name.trimmed(), QStringLiteral("p1"));
}

TEST_F(ScoreFileTest, DeletedFileKeepsTheTableAndIsWrittenAgain) {
    putBytes(scores, annRecord + zoeRecord);
    ScoreTable t;
    t.LoadScores(scores);
    ASSERT_TRUE(QFile::remove(scores));
    // The table already holds two records, so this second load shows that a missing file does not
    // clear what was loaded before.
    t.LoadScores(scores);
    // order() returns UTF-8, where the letter takes the two bytes C3 AB; the file holds it as the
    // single byte EB.
    EXPECT_EQ(order(t), "Ann Zo\xC3\xAB " + emptyTail(3));
    ASSERT_TRUE(t.SaveScores(scores));
    EXPECT_EQ(bytesOf(scores).left(76), annRecord + zoeRecord);
}

TEST_F(ScoreFileTest, BadRecordsAreSkippedOrMended) {
    QByteArray negativeDays = annRecord;
    // The day sits at byte 28, after 20 bytes of name and 8 of score; FF FF is -1 as a signed
    // 16-bit number.
    negativeDays.replace(28, 2, QByteArray("\xFF\xFF", 2));
    QByteArray controls = annRecord;
    // The literal is split after \x7F because the C would otherwise be read as another hex digit
    // of the escape. The six bytes are A, tab, B, 01, 7F and C; each control byte turns into one
    // blank, which gives "A B  C" at an unchanged length.
    controls.replace(0, 6,
                     QByteArray("A\tB\x01\x7F"
                                "C",
                                6));
    // A record's place here is its slot number, counted from 1. The first four and the partial one
    // are skipped whole, even the one with a valid score but a negative day; only the control
    // characters in the fifth are mended.
    const QByteArray records[] = {
        withScore(annRecord, "\x00\x00\x00\x00\x00\x00\xF8\x7F"), // NaN
        withScore(annRecord, "\x00\x00\x00\x00\x00\x00\xF0\x7F"), // infinity
        withScore(annRecord, "\x00\x00\x00\x00\x00\x00\xF0\xFF"), // minus infinity
        negativeDays,
        controls,
        zoeRecord.left(30), // a partial last record
    };
    QByteArray file;
    for (const QByteArray& r : records)
        file += r;
    putBytes(scores, file);

    ScoreTable t;
    t.recs[1] = entry(QStringLiteral("Old"), 9); // a skipped record leaves its slot alone
    t.LoadScores(scores);
    EXPECT_EQ(describe(t.recs[1]), describe(entry(QStringLiteral("Old"), 9)));
    for (int i : {2, 3, 4, 6})
        EXPECT_EQ(describe(t.recs[i]), describe(ScoreRec{})) << i;
    EXPECT_EQ(describe(t.recs[5]), describe(entry(QStringLiteral("A B  C"), 33333, 15, 4000000)));
}

TEST_F(ScoreFileTest, LongerFileKeepsItsTailOnSave) {
    QByteArray file = annRecord;
    for (int i = 2; i <= 21; ++i)
        file += zoeRecord;
    // Four bytes beyond the 21 records make the file 798 + 4 = 802 bytes. A save that cut the file
    // to the table's size would lose them.
    file += "tail";
    putBytes(scores, file);
    ScoreTable t;
    t.LoadScores(scores);
    EXPECT_EQ(t.recs[21].name.trimmed(), QStringLiteral(u"Zo\u00EB"));
    t.recs[2] = entry(QStringLiteral("Bo"), 20000);
    ASSERT_TRUE(t.SaveScores(scores));
    const QByteArray saved = bytesOf(scores);
    ASSERT_EQ(saved.size(), 802);
    EXPECT_EQ(saved.right(4), QByteArray("tail"));
    EXPECT_EQ(saved.mid(38, 20), QByteArray("Bo").leftJustified(20, ' '));
}

TEST_F(ScoreFileTest, GarbageOpensSoundAndSettles) {
    QByteArray garbage;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // product wraps at 32 bits, and the top byte is taken because the low bits of such a generator
    // repeat quickly.
    quint32 x = 12345;
    for (int i = 0; i < 798; ++i) {
        x = x * 1103515245u + 12345u;
        garbage.append(static_cast<char>(x >> 24));
    }
    // Make sure some records pass the score test, so that their names and days are tried.
    for (int n = 0; n < 21; n += 2)
        garbage[n * 38 + 27] = '\x40';
    // Byte 27 of a record is the high byte of its score. With 40 there the sign is plus and the
    // value lies between 2 and 131072, whatever the other seven bytes are, so every other record
    // has a usable score.
    putBytes(scores, garbage);

    ScoreTable t;
    t.LoadScores(scores);
    // Counts the records that got through, because the checks on score and day would prove nothing
    // if every slot were empty.
    int loaded = 0;
    for (int i = 1; i <= 21; ++i) {
        const ScoreRec& r = t.recs[i];
        ASSERT_EQ(r.name.size(), 20) << i;
        for (QChar c : r.name)
            EXPECT_FALSE(c.unicode() < 0x20 || c.unicode() == 0x7F) << i;
        if (r.score > 0) {
            ++loaded;
            EXPECT_TRUE(std::isfinite(r.score)) << i;
            EXPECT_GE(r.days, 0) << i;
        }
    }
    EXPECT_GT(loaded, 0);
    t.SortScores();
    ASSERT_TRUE(t.SaveScores(scores));
    // Whatever survived the first load must come through a sort, a save and another load
    // unchanged, so damaged data is mended once and does not keep shifting.
    ScoreTable again;
    again.LoadScores(scores);
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(describe(again.recs[i]), describe(t.recs[i])) << i;
}

TEST_F(ScoreFileTest, UnusableFileLeavesTheTable) {
    const QString folder = dir.path(); // a folder cannot be a score file
    ScoreTable t;
    t.recs[1] = entry(QStringLiteral("Ann"), 5);
    t.LoadScores(folder);
    EXPECT_EQ(order(t), "Ann " + emptyTail(2));
    EXPECT_FALSE(t.SaveScores(folder));
    // The parent folder does not exist, and saving reports failure instead of creating it.
    EXPECT_FALSE(t.SaveScores(dir.filePath(QStringLiteral("missing/Scores"))));
    // One byte short of a record. Read as numbers, bytes of 'x' give a positive finite score and a
    // positive day, so it is the length that makes the record empty.
    EXPECT_EQ(describe(ScoreTable::decode(QByteArray(37, 'x'))), describe(ScoreRec{}));
}

TEST(CellFormats, ScoreAndDollars) {
    // Scores are shown with at most 15 significant digits and no exponent: 1/3 stops after fifteen
    // 3s, and 123456789012345678 is rounded to 123456789012346000. Minus zero loses its sign.
    const std::pair<double, const char*> scores[] = {
        {33333, "33333"},
        {11904, "11904"},
        {0.5, "0.5"},
        {1234.5, "1234.5"},
        {2e9, "2000000000"},
        {1.0 / 3, "0.333333333333333"},
        {999999999999999, "999999999999999"},
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {0.00001, "0.00001"},
        {-7, "-7"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const auto& [value, text] : scores)
        EXPECT_EQ(formatScore(value).toStdString(), text) << value;

    // Amounts are whole ten-thousandths of a dollar, shown without trailing zeros: 125000 is 12.5
    // and 1 is 0.0001. The two limits need all 19 digits, more than a double can hold, and the
    // lowest one has no positive counterpart in 64 bits.
    const std::pair<qint64, const char*> dollars[] = {
        {3400000, "340"},
        {4000000, "400"},
        {125000, "12.5"},
        {12345678, "1234.5678"},
        {1, "0.0001"},
        {0, "0"},
        {-125000, "-12.5"},
        {-5000, "-0.5"},
        {std::numeric_limits<qint64>::min(), "-922337203685477.5808"},
        {std::numeric_limits<qint64>::max(), "922337203685477.5807"},
    };
    for (const auto& [value, text] : dollars)
        EXPECT_EQ(formatDollars(value).toStdString(), text) << value;
}
