// "last": the name read back with its blanks, offered without them, stored trimmed and padded.
#include "file_bytes.h"
#include "last_name_file.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Fills a name up to the record's length with blanks. The start must fit the record, as nothing is
// cut here.
QByteArray padded(const QByteArray& start) {
    return start + QByteArray(LastNameFile::recordLength - start.size(), ' ');
}

} // namespace

TEST(LastNameFile, ReadsRecordOneWithItsBlanks) {
    const ScratchFile file(QStringLiteral("last"));
    const QString& path = file.path;
    struct Case {
        const char* what;
        std::optional<QByteArray> before; // nullopt: no file
        QString read, offered;
    };
    // A record is 20 characters: "  Bob" takes 5 and 15 blanks follow. The offered name loses the
    // blanks at its end but keeps the two at its start, and a record of blanks offers nothing.
    const Case cases[] = {
        {"no file", std::nullopt, QString(), QString()},
        {"less than a record", "Bob", QString(), QString()},
        {"a whole record", padded("  Bob"), QStringLiteral("  Bob") + QString(15, ' '),
         QStringLiteral("  Bob")},
        {"bytes beyond it", padded("Zo\xEB") + "tail",
         QStringLiteral(u"Zo\u00EB") + QString(17, ' '), QStringLiteral(u"Zo\u00EB")},
        {"blanks only", padded(""), QString(20, ' '), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        if (c.before)
            putBytes(path, *c.before);
        // The record is read once and handed on, since offer works on the text and not on the
        // file.
        const QString record = LastNameFile::read(path);
        EXPECT_EQ(record, c.read);
        EXPECT_EQ(LastNameFile::offer(record), c.offered);
        EXPECT_EQ(bytesOf(path), c.before.value_or(QByteArray())); // a missing file is created
    }
}

TEST(LastNameFile, StoresTheNameTrimmedAndPaddedKeepingTheRest) {
    const ScratchFile file(QStringLiteral("last"));
    const QString& path = file.path;
    struct Case {
        QString name;
        QByteArray stored;
    };
    // "Bartholomew Fitzgerald" has 22 letters and blanks, so 20 remain. Cutting before trimming
    // would spend two of the 20 on the leading blanks. A character outside the code page is stored
    // as a question mark.
    const Case cases[] = {
        {QStringLiteral("  Bob "), padded("Bob")},
        {QStringLiteral("   "), padded("")},
        {QStringLiteral("\tBob Smith"), padded("\tBob Smith")}, // only blanks are trimmed
        {QStringLiteral("  Bartholomew Fitzgerald"), "Bartholomew Fitzgera"}, // trimmed, then cut
        {QStringLiteral(u"Zo\u00EB \u65E5"), padded("Zo\xEB ?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Every row starts from the same 24 bytes, so remains of the old name or a lost tail show
        // up.
        putBytes(path, padded("Ann") + "tail");
        // The text that record gives before the write must equal what read returns after it.
        EXPECT_EQ(LastNameFile::record(c.name), decodeAnsi(c.stored));
        ASSERT_TRUE(LastNameFile::write(path, c.name));
        EXPECT_EQ(bytesOf(path), c.stored + "tail");
        EXPECT_EQ(LastNameFile::read(path), decodeAnsi(c.stored));
    }
}
