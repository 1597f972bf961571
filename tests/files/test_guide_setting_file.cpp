// "tuteshow": record 1 read as a 16-bit number, and written in place keeping what follows.
#include "file_bytes.h"
#include "file_size_limit.h"
#include "guide_setting_file.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

// Each row puts a file of given bytes in place, reads the setting, then looks at the bytes again,
// so a read that altered the file would show.
TEST(GuideSettingFile, ReadsRecordOneLittleEndian) {
    const ScratchFile file(QStringLiteral("tuteshow"));
    const QString& path = file.path;
    struct Case {
        const char* what;
        std::optional<QByteArray> before; // nullopt: no file
        std::optional<qint16> read;
    };
    // Fewer than two bytes give no value. From two bytes on, the first is the low one: 00 01 reads
    // as 0 + 1 * 256 = 256, and ff ff as -1. The 7f33 tail has no part in the result.
    const Case cases[] = {
        {"no file", std::nullopt, std::nullopt},
        {"empty", QByteArray(), std::nullopt},
        {"half a record", QByteArray::fromHex("01"), std::nullopt},
        {"show", QByteArray::fromHex("0100"), 1},
        {"show with a tail", QByteArray::fromHex("01007f33"), 1},
        {"high byte", QByteArray::fromHex("0001"), 256},
        {"negative", QByteArray::fromHex("ffff"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before left its file here; without this the row that wants no file would read
        // that one.
        QFile::remove(path);
        if (c.before)
            putBytes(path, *c.before);
        EXPECT_EQ(GuideSettingFile::read(path), c.read);
        EXPECT_EQ(bytesOf(path), c.before.value_or(QByteArray())); // a missing file is created
    }
}

TEST(GuideSettingFile, WritesRecordOneInPlace) {
    const ScratchFile file(QStringLiteral("tuteshow"));
    const QString& path = file.path;
    // There is no file yet, so this write has to make one of two bytes.
    ASSERT_TRUE(GuideSettingFile::write(path, 0));
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("0000"));

    putBytes(path, QByteArray::fromHex("01007f33aa"));
    ASSERT_TRUE(GuideSettingFile::write(path, 0));
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("00007f33aa"));
    // -2 is 0xFFFE in 16 bits, stored low byte first as fe ff.
    ASSERT_TRUE(GuideSettingFile::write(path, -2));
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("feff7f33aa"));
}

TEST(GuideSettingFile, AWriteTheDiskRefusesLeavesTheFileAsItWas) {
    const ScratchFile file(QStringLiteral("tuteshow"));
    const QString& path = file.path;
    putBytes(path, QByteArray::fromHex("01007f"));
    {
        // The inner block ends the limit's life before the file is read back.
        const FileSizeLimit disk(1); // the first byte of the two fits
        const WriteResult written = GuideSettingFile::write(path, 0);
        EXPECT_FALSE(written);
        EXPECT_FALSE(written.reason.isEmpty());
    }
    // Had the one byte that fits gone into the file itself, it would now hold 00 00 7f and read as
    // 0 instead of 1.
    EXPECT_EQ(bytesOf(path), QByteArray::fromHex("01007f"));
    EXPECT_EQ(GuideSettingFile::read(path), 1);
}
