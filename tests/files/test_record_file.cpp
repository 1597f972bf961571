// Record files: Windows-1252 text fields, little-endian numbers, reads and in-place writes.
#include "file_bytes.h"
#include "file_size_limit.h"
#include "record_file.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {

// Fills a field up to the given width with blanks; a start wider than that is not cut.
QByteArray padded(const QByteArray& start, int width) {
    return start + QByteArray(width - start.size(), ' ');
}

// Bytes in which a chunk copied twice, out of place or left out shows.
QByteArray pattern(qsizetype size, quint32 seed) {
    // The bytes may start uninitialised because the loop sets each one.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        // The unsigned product wraps at 32 bits, which is well defined, so a seed gives the same
        // bytes on every run. The top byte is taken because the low bits of such a generator
        // repeat after few steps, and a repeated stretch could hide a chunk that landed in the
        // wrong place.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Typed as qsizetype so that products such as 3 * megabyte are computed in that type too.
constexpr qsizetype megabyte = 1024 * 1024;

// The folder's entries: the file, and no temporary copy beside it.
QStringList entriesOf(const QString& folder) {
    // Hidden and system entries are listed as well, or a temporary copy with a leading dot would
    // go unseen.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    // Sorted, so that lists can be compared whatever order the folder gives.
    names.sort();
    return names;
}

// One text and the exact bytes it must become in a field of 20.
struct FieldCase {
    const char* what;
    QString text;
    QByteArray bytes;
};

} // namespace

TEST(EncodeAnsi, NameFields) {
    // Each character takes one byte, also when it needs two UTF-16 units: 19 letters and an emoji
    // fill all 20 bytes, the emoji as a question mark, and the y after it is dropped. An e
    // followed by a combining accent is joined first and becomes the single byte E9. U+0080 has no
    // byte of its own, since byte 80 is the Euro sign, whereas U+0081 keeps byte 81, which the
    // code page leaves undefined.
    const FieldCase cases[] = {
        // The caller trims the name box before storing it in "last".
        {"Bob with blanks around", QStringLiteral("  Bob ").trimmed(), padded("Bob", 20)},
        {"blanks only", QStringLiteral("     ").trimmed(), QByteArray(20, ' ')},
        {"empty", QString(), QByteArray(20, ' ')},
        {"cut at 20", QStringLiteral("Bartholomew Fitzgerald III"), "Bartholomew Fitzgera"},
        {"exactly 20", QStringLiteral("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST"},
        {"Latin-1 letter", QStringLiteral(u"Zo\u00EB"), padded("Zo\xEB", 20)},
        {"Euro sign", QStringLiteral(u"\u20AC5"),
         padded("\x80"
                "5",
                20)},
        {"the 0x80 to 0x9F row",
         QStringLiteral(u"\u2026\u201C\u201D\u2022\u2013\u2014\u2122\u0160\u0178"),
         padded("\x85\x93\x94\x95\x96\x97\x99\x8A\x9F", 20)},
        {"outside the code page", QStringLiteral(u"Jo\u0151 \u65E5"), padded("Jo? ?", 20)},
        {"surrogate pair is one character", QStringLiteral(u"a\U0001F600b"), padded("a?b", 20)},
        {"lone surrogate", QString(QChar(0xD800)) + QLatin1Char('x'), padded("?x", 20)},
        {"pair at the cut", QString(19, QLatin1Char('x')) + QStringLiteral(u"\U0001F600y"),
         QByteArray(19, 'x') + '?'},
        {"accent typed apart", QStringLiteral(u"Re\u0301my"), padded("R\xE9my", 20)},
        {"undefined code keeps its C1 control", QString(QChar(0x81)), padded("\x81", 20)},
        {"C1 control with a defined byte", QString(QChar(0x80)), padded("?", 20)},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(encodeAnsi(c.text, 20), c.bytes) << c.what;
    }
    // A width of 0 gives no bytes at all, and a width below the text's length cuts it.
    EXPECT_EQ(encodeAnsi(QStringLiteral("Bob"), 0), QByteArray());
    EXPECT_EQ(encodeAnsi(QStringLiteral("Bob"), 2), QByteArray("Bo"));
}

// Reading a field and storing it again must not change a byte, so each of the 256 values needs a
// character of its own.
TEST(DecodeAnsi, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = decodeAnsi(all);
    // This has to stop the test when it fails, because the lines below index into the text up to
    // 0xE9.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeAnsi(text, 256), all);
    EXPECT_EQ(text.at(0x41), QLatin1Char('A'));
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x8A), QChar(0x0160));
    EXPECT_EQ(text.at(0x92), QChar(0x2019));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    // These five bytes have no character in the code page and come back as the control with the
    // same number, which is what lets them survive the round trip.
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text.at(undefined), QChar(undefined)) << undefined;
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    // Blanks are part of the field and stay.
    EXPECT_EQ(decodeAnsi(padded("Bob", 20)), QStringLiteral("Bob") + QString(17, QLatin1Char(' ')));
}

// Against Qt's own decoder rather than against the table itself, so that a wrong entry shows.
TEST(Windows1252, AgreesWithQtsDecoderOnEveryDefinedByte) {
    // Left out of the comparison here; the round trip test covers them.
    const QList<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b < 256; ++b) {
        if (undefined.contains(b))
            continue;
        // A decoder can carry state from one call to the next, so each byte gets a new one.
        QStringDecoder reference("windows-1252");
        ASSERT_TRUE(reference.isValid()) << "this Qt has no windows-1252 decoder";
        const QByteArray byte(1, static_cast<char>(b));
        const QString expected = reference(byte);
        ASSERT_EQ(expected.size(), 1) << b;
        EXPECT_EQ(decodeAnsi(byte), expected) << "byte " << b;
        EXPECT_EQ(encodeAnsi(expected, 1), byte) << "byte " << b;
    }
}

TEST(RecordNumbers, LittleEndianBytes) {
    // The record has room to spare and the offsets are odd: the 16-bit number fills bytes 1 and 2
    // and the 64-bit one bytes 3 to 10, with no alignment or gap between them. 3400000 is
    // 0x33E140, hence 40 E1 33 and five zero bytes.
    QByteArray r(16, '\0');
    putInt16(r, 1, -2);
    putInt64(r, 3, 3400000);
    EXPECT_EQ(r.mid(1, 2), QByteArray("\xFE\xFF", 2));
    EXPECT_EQ(r.mid(3, 8), QByteArray("\x40\xE1\x33\x00\x00\x00\x00\x00", 8));
    EXPECT_EQ(getInt16(r, 1), -2);
    EXPECT_EQ(getInt64(r, 3), 3400000);

    QByteArray d;
    // Eight bytes at offset 2 make an empty record ten bytes long. 1.0 has the bits
    // 3FF0000000000000, so its two bytes that are not zero come last.
    putDouble(d, 2, 1.0); // grows the record with zero bytes
    EXPECT_EQ(d, QByteArray("\0\0\0\0\0\0\0\0\xF0\x3F", 10));
    EXPECT_EQ(getDouble(d, 2), 1.0);
    putDouble(d, 2, -33333.5);
    EXPECT_EQ(getDouble(d, 2), -33333.5);

    // Short records and bad offsets read as 0.
    EXPECT_EQ(getInt16(QByteArray("\x01", 1), 0), 0);
    // The record has 16 bytes, and a 64-bit number at 9 would need 17. Likewise the double at 3
    // below would need 11 of 10 bytes.
    EXPECT_EQ(getInt64(r, 9), 0);
    EXPECT_EQ(getDouble(d, 3), 0.0);
    EXPECT_EQ(getInt16(r, -1), 0);
    QByteArray untouched("ab");
    // A write past the end grows the record, but one at a negative offset does nothing.
    putInt16(untouched, -1, 7);
    EXPECT_EQ(untouched, QByteArray("ab"));
}

// GoogleTest builds the fixture anew for each test, so every test has an empty folder of its own,
// removed together with the fixture.
class RecordFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndReadsEmpty) {
    // Opening is what creates the file; nothing is written before the check of its bytes.
    const RecordFile f(path("last"), 20);
    ASSERT_TRUE(f.isOpen());
    EXPECT_EQ(bytesOf(path("last")), QByteArray());
    // Records count from 1, so -1 and 0 are no records, and 1 and 2 lie beyond the end of an empty
    // file.
    for (int n : {-1, 0, 1, 2})
        EXPECT_EQ(f.read(n), QByteArray()) << n;
}

TEST_F(RecordFileTest, RecordsAtTheirOffsets) {
    putBytes(path("data"), "aaaabbbbcc"); // two whole records and a partial third
    // Record n starts at byte (n - 1) * 4. The third would need bytes 8 to 11, but the file ends
    // after byte 9, so it reads as empty rather than as its two bytes.
    const RecordFile f(path("data"), 4);
    EXPECT_EQ(f.read(1), QByteArray("aaaa"));
    EXPECT_EQ(f.read(2), QByteArray("bbbb"));
    EXPECT_EQ(f.read(3), QByteArray()); // not wholly inside
    EXPECT_EQ(f.read(4), QByteArray());
    // This record starts at 2147483646 * 4, which does not fit 32 bits: wrapped there it would be
    // -8, so the offset needs a wider type.
    EXPECT_EQ(f.read(0x7FFFFFFF), QByteArray());
}

TEST_F(RecordFileTest, WritesNeverShortenAndKeepOtherBytes) {
    putBytes(path("data"), "0123456789");
    RecordFile f(path("data"), 3);
    // Two records from number 2 on cover bytes 3 to 8; bytes 0 to 2 and byte 9 stay.
    ASSERT_TRUE(f.write(2, QVector<QByteArray>{"ABC", "DEF"}));
    EXPECT_EQ(bytesOf(path("data")), QByteArray("012ABCDEF9"));
    // Record 4 starts at byte 9, the last one of the file, which grows from 10 to 12 bytes.
    ASSERT_TRUE(f.write(4, QByteArray("GHI"))); // reaches past the end: extends
    EXPECT_EQ(bytesOf(path("data")), QByteArray("012ABCDEFGHI"));
    // Record 6 starts at byte 15, so bytes 12 to 14 are the gap.
    ASSERT_TRUE(f.write(6, QByteArray("JKL"))); // a gap before it fills with zero bytes
    EXPECT_EQ(bytesOf(path("data")), QByteArray("012ABCDEFGHI\0\0\0JKL", 18));
}

TEST_F(RecordFileTest, MegabytesAroundTheRecordsAreKeptWhole) {
    // The files are megabytes long so that whatever surrounds the records has to be carried over
    // in bulk. In the last case the records start at 3699 * 1000 = 3699000, which leaves 1299000
    // zero bytes after the old end at 2400000.
    const struct {
        const char* what;
        int length;
        int first;
        qsizetype before; // the file's size before the write
    } cases[] = {
        {"a table with megabytes after it", 38, 1, 3 * megabyte + 5},
        {"records after megabytes, more after them", 500000, 4, 2 * megabyte + 7},
        {"records beyond the end, a megabyte of zeros before them", 1000, 3700, 2400000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old bytes and the two records come from different seeds, so one cannot pass for
        // another.
        const QByteArray old = pattern(c.before, 7);
        putBytes(path("data"), old);
        const QVector<QByteArray> records = {pattern(c.length, 1), pattern(c.length, 2)};
        QByteArray expected = old;
        // One factor is widened first, so that the whole product is computed as qsizetype.
        const qsizetype start = qsizetype(c.first - 1) * c.length;
        // The expected file is built in memory by the same rule: zeros up to the end of the second
        // record, then the records over them. The replacement is as long as what it replaces, so
        // the size no longer changes.
        if (expected.size() < start + 2 * c.length)
            expected.append(start + 2 * c.length - expected.size(), '\0');
        expected.replace(start, 2 * c.length, records[0] + records[1]);

        RecordFile f(path("data"), c.length);
        ASSERT_TRUE(f.write(c.first, records));
        // Compared as a truth value, because a failed EXPECT_EQ would print megabytes of bytes.
        EXPECT_TRUE(bytesOf(path("data")) == expected) << "the bytes differ";
        EXPECT_EQ(entriesOf(dir.path()), QStringList{QStringLiteral("data")});
    }
}

TEST_F(RecordFileTest, RefusedWritesLeaveTheFile) {
    putBytes(path("data"), "0123456789");
    RecordFile f(path("data"), 3);
    // Record 0 would lie before the start of the file.
    EXPECT_FALSE(f.write(0, QByteArray("ABC")));
    EXPECT_FALSE(f.write(1, QByteArray("AB")));           // not a whole record
    EXPECT_FALSE(f.write(1, QByteArray("ABCD")));         // would spill into the next one
    // The record would start at 2147483646 * 3, over 6 GB into the file, and the gap before it
    // would have to be filled.
    EXPECT_FALSE(f.write(0x7FFFFFFF, QByteArray("ABC"))); // a file of gigabytes
    EXPECT_EQ(bytesOf(path("data")), QByteArray("0123456789"));
}

TEST_F(RecordFileTest, FileThatCannotBeOpened) {
    // One path lies in a folder that does not exist, the other is itself a folder. Both must give
    // an object that reads empty and refuses writes.
    const QString paths[] = {path("no such folder/last"), dir.path()};
    for (const QString& p : paths) {
        RecordFile f(p, 20);
        EXPECT_FALSE(f.isOpen()) << p.toStdString();
        EXPECT_EQ(f.read(1), QByteArray());
        EXPECT_FALSE(f.write(1, QByteArray(20, 'x')));
    }
    // Opening creates a missing file, but not the folder it would be in.
    EXPECT_FALSE(QDir(path("no such folder")).exists());
}

// A file's old bytes and one record whose write must fail under the given limit.
struct Refusal {
    const char* what;
    const char* file;
    QByteArray before;
    int length;
    QByteArray record;
    rlim_t limit; // bytes the disk still takes
};

TEST_F(RecordFileTest, AWriteTheDiskRefusesKeepsTheOldBytesAndSaysWhy) {
    // In the table rows the record alone, 38 bytes, would fit under the limit. They are refused
    // because the rest of the file is written again along with it: 798 bytes against 400 in the
    // first, over 3 MB against 2 MB in the second.
    const Refusal refusals[] = {
        {"the name on a full disk", "last", padded("Ann", 20), 20, padded("Bob", 20), 0},
        {"the name cut short", "last", padded("Ann", 20), 20, padded("Bob", 20), 7},
        {"the guide setting cut short", "tuteshow", QByteArray("\x01\x00xyz", 5), 2,
         QByteArray("\0\0", 2), 1},
        {"a table cut short", "Scores", QByteArray(798, 'S'), 38, QByteArray(38, 'T'), 400},
        {"a table whose long tail fills the disk", "Scores",
         QByteArray(798, 'S') + pattern(3 * megabyte, 3), 38, QByteArray(38, 'T'), 2 * megabyte},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.what);
        putBytes(path(c.file), c.before);
        RecordFile f(path(c.file), c.length);
        // Declared outside the block so that it can be looked at once the limit's object is gone.
        WriteResult result;
        {
            const FileSizeLimit full(c.limit);
            // Without a working limit the write would succeed, and the checks below would blame
            // the record file.
            ASSERT_TRUE(full.isActive());
            result = f.write(1, c.record);
        }
        EXPECT_FALSE(result);
        // The reason is the system's own text for the error the limit causes, passed on unchanged.
        EXPECT_EQ(result.reason, qt_error_string(EFBIG));
        EXPECT_EQ(bytesOf(path(c.file)), c.before);
        EXPECT_EQ(entriesOf(dir.path()), QStringList{c.file});
        // The next row expects its own file to be alone in the folder.
        ASSERT_TRUE(QFile::remove(path(c.file)));
    }
}

TEST_F(RecordFileTest, UnwritableFolderKeepsTheOldFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString locked = path("locked");
    putBytes(locked + QStringLiteral("/last"), padded("Ann", 20));
    // Nothing can be created or renamed in the folder now, though the file in it keeps its own
    // permissions. That is why it still opens, while a write that needs a new file beside the old
    // one must fail.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
    RecordFile f(locked + QStringLiteral("/last"), 20);
    EXPECT_TRUE(f.isOpen());
    {
        // Permissions do not bind root; a disk that takes nothing more does.
        std::optional<FileSizeLimit> full;
        // Only root gets the limit; for other users the folder's permissions alone have to cause
        // the refusal.
        if (geteuid() == 0)
            full.emplace(0);
        EXPECT_FALSE(f.write(1, padded("Bob", 20)));
    }
    EXPECT_EQ(bytesOf(locked + QStringLiteral("/last")), padded("Ann", 20));
    EXPECT_EQ(f.read(1), padded("Ann", 20));
    EXPECT_EQ(entriesOf(locked), QStringList{QStringLiteral("last")});
    // Writing is allowed again so that the temporary folder can be emptied when the test ends.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(RecordFileTest, ASuccessfulWriteClearsItsOwnLeftoverCopiesOnly) {
    // A leftover is the file's full name, a dot and exactly six letters or digits.
    const QStringList leftovers = {QStringLiteral("Scores.aBcXyZ"),
                                   QStringLiteral("Scores.Q1w2E3")};
    // Each name misses that form in one way: five or seven characters, a dash, something after the
    // six, another file's name, a longer name in front. The last has the form but is a folder, and
    // it must stay last in the list because the lines below pick it by position.
    const QStringList others = {
        QStringLiteral("Scores"),
        QStringLiteral("Scores.abcde"),
        QStringLiteral("Scores.abcdefg"),
        QStringLiteral("Scores.ab-def"),
        QStringLiteral("Scores.abcdef.old"),
        QStringLiteral("last.abcdef"),
        QStringLiteral("MyScores.abcdef"),
        QStringLiteral("Scores.zzzzzz"), // a folder
    };
    // Everything but the last name becomes a file; the folder follows.
    for (const QString& name : leftovers + others.mid(0, others.size() - 1))
        putBytes(path(name), "old");
    ASSERT_TRUE(QDir(dir.path()).mkdir(others.last()));
    QStringList all = leftovers + others;
    all.sort();

    RecordFile f(path("Scores"), 3);
    {
        // A limit of 0 makes the write fail, and the copies from earlier must outlast it.
        const FileSizeLimit full(0);
        EXPECT_FALSE(f.write(1, QByteArray("new")));
    }
    EXPECT_EQ(entriesOf(dir.path()), all) << "a failed write clears nothing";
    // The same write with the limit gone: only now may the two leftovers disappear.
    ASSERT_TRUE(f.write(1, QByteArray("new")));
    QStringList kept = others;
    kept.sort();
    EXPECT_EQ(entriesOf(dir.path()), kept);
    EXPECT_EQ(bytesOf(path("Scores")), QByteArray("new"));
    EXPECT_EQ(bytesOf(path("Scores.abcde")), QByteArray("old"));
}
