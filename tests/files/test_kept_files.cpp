// The files the game keeps with a pipe in their place, as another program could leave one: each
// reads as no file at once, without waiting for a writer, and a save puts a file there.
#include "deadline.h"
#include "file_bytes.h"
#include "guide_setting_file.h"
#include "last_name_file.h"
#include "score_table.h"

#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace {

// What a reader of the file takes from it, as text; empty when it takes nothing.
using Reading = QString (*)(const QString& path);
using Saving = bool (*)(const QString& path);

QString namesInTable(const QString& path) {
    ScoreTable table;
    table.LoadScores(path);
    QStringList names;
    for (int i = 1; i <= ScoreTable::slotCount; ++i)
        if (table.recs[i].score > 0)
            names << table.recs[i].name.trimmed();
    return names.join(QLatin1Char(','));
}

bool saveAWin(const QString& path) {
    ScoreTable table;
    table.LoadScores(path);
    table.enterWin(QStringLiteral("Ann"), 500, 3, 10000);
    table.SortScores();
    return table.SaveScores(path).ok;
}

struct KeptFile {
    const char* name;
    Reading read;
    Saving save;
    QString readAfterSave;
};

const KeptFile keptFiles[] = {
    {"last", [](const QString& p) { return LastNameFile::read(p); },
     [](const QString& p) { return LastNameFile::write(p, QStringLiteral("Ann")).ok; },
     QStringLiteral("Ann") + QString(17, QLatin1Char(' '))},
    {"Scores", namesInTable, saveAWin, QStringLiteral("Ann")},
    {"tuteshow",
     [](const QString& p) {
         const auto setting = GuideSettingFile::read(p);
         return setting ? QString::number(*setting) : QString();
     },
     [](const QString& p) { return GuideSettingFile::write(p, 1).ok; }, QStringLiteral("1")},
};

void PrintTo(const KeptFile& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class KeptFiles : public ::testing::TestWithParam<KeptFile> {};

TEST_P(KeptFiles, APipeInTheirPlaceReadsAsNoFileWithoutWaitingAndASaveReplacesIt) {
    const KeptFile& c = GetParam();
    const ScratchFile file(QString::fromLatin1(c.name));
    putPipe(file.path);
    // A reader that waits for a writer fails here rather than hang the suite.
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(10, [&] {
        return c.read(file.path).isEmpty() && c.save(file.path) &&
               c.read(file.path) == c.readAfterSave;
    }));

    // Known not to wait, the same for a close look: the child's save took the pipe away.
    putPipe(file.path);
    EXPECT_EQ(c.read(file.path), QString());
    EXPECT_FALSE(QFileInfo(file.path).isFile()) << "a read leaves the pipe as it is";
    EXPECT_TRUE(c.save(file.path));
    EXPECT_TRUE(QFileInfo(file.path).isFile());
    EXPECT_EQ(c.read(file.path), c.readAfterSave);
}

INSTANTIATE_TEST_SUITE_P(Pipes, KeptFiles, ::testing::ValuesIn(keptFiles),
                         [](const auto& p) { return std::string(p.param.name); });
