// The top-20 window played through: a win entered, the table from the menu, OK and Play Again.
#include "window_harness.h"

#include "score_grid.h"

#include "deadline.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "record_file.h"
#include "score_table.h"
#include "top20_window.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QTableWidget>
#include <optional>
#include <sys/stat.h>

namespace {

// One line of a score table as a test writes it. Money is counted in ten-thousandths of a dollar,
// as the first test shows with 4000000 printed as $400, so the default spent of 1000000 is $100.
struct Entry {
    const char* name;
    double score;
    qint16 days = 10;
    qint64 spent = 1000000;
};

// A shown row: the name without its padding, and whether it is red.
struct Row {
    QString name;
    bool red;
    // Compares both members, so a list of expected rows checks order, names and colour in one
    // EXPECT_EQ.
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print rows when a comparison
// fails.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name.toStdString() << (row.red ? " (red)" : "");
}

// Pads the name to the 20 characters a stored name has, "Bob" becoming "Bob" and 17 blanks.
// leftJustified does not cut by default, so a longer name would stay longer.
ScoreRec record(const Entry& e) {
    ScoreRec rec;
    rec.name = QString::fromLatin1(e.name).leftJustified(20, QLatin1Char(' '));
    rec.score = e.score;
    rec.days = e.days;
    rec.spent = e.spent;
    return rec;
}

// Entries go to slots 1 upward, so entries[0] is record 1; slots that get no entry keep what a new
// ScoreTable holds. The ASSERT leaves this helper alone: a caller runs on after a failed save,
// though its test is marked failed.
void writeScores(const std::vector<Entry>& entries) {
    ScoreTable file;
    for (std::size_t i = 0; i < entries.size(); ++i)
        file.recs[i + 1] = record(entries[i]);
    ASSERT_TRUE(file.SaveScores(QStringLiteral("Scores")));
}

// Reads record n, counted from 1, from the disk with a RecordFile made for this call. A test thus
// sees what was saved and not what the window or the program holds in memory. Records are 38 bytes
// long.
ScoreRec recordInFile(int n) {
    return ScoreTable::decode(RecordFile(QStringLiteral("Scores"), 38).read(n));
}

// The rows the grid shows, top down, up to the first empty one.
std::vector<Row> shownRows(const QTableWidget* grid) {
    // A row without an entry has no item in column 1, so the null check ends the loop before the
    // item's text is read. Trimming lets tests write "Bob" instead of the padded name.
    std::vector<Row> rows;
    for (int row = 0; row < grid->rowCount() && grid->item(row, 1); ++row)
        rows.push_back({cell(grid, row, 1).trimmed(), isRed(grid, row)});
    return rows;
}

// Gives 0 when stat fails. A file replaced by a rename gets another inode even if its bytes and
// time are the same, which is how a test tells replacing from leaving alone.
ino_t inodeOf(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 ? info.st_ino : 0;
}

// A two-frame GIF, looping.
const QByteArray tinyGif = QByteArray::fromHex(
    "47494638396102000200f00000ff00000000ff21ff0b4e45545343415045322e3003010000002c00"
    "0000000200020000020284510021f90405000000002c00000000020002000002028c53003b");

// Both ways into the table: openAfterWin sets the winning record in the program state first,
// openFromMenu leaves that state as it is. The returned window belongs to the program, and
// clicking its buttons may destroy it.
class Top20Test : public WindowTest {
  protected:
    // The win screen's hand-over: the winning record marked new, the main window still
    // disabled, the table loaded and shown.
    Form5* openAfterWin(const QString& name, double score, qint16 days, qint64 spent) {
        ProgramState& g = state();
        if (Form1* main = Program::get().form1())
            main->setFormEnabled(false);
        // The whole record and the new_score mark have to be in place before load and show, since
        // the window takes the win from the program state while it opens. Tests find new_score
        // false again afterwards, so one hand-over enters one win.
        g.win_name = name;
        g.win_score = score;
        g.win_days = days;
        g.win_spent = spent;
        g.new_score = true;
        Form5* table = Program::get().load<Form5>();
        table->show();
        settle();
        return table;
    }

    Form5* openFromMenu(Form1* main) {
        // The action is looked up by its object name. If it is missing, the test is marked failed
        // and null comes back, so callers check the pointer before they use it.
        QAction* hscores = main->findChild<QAction*>(QStringLiteral("hscores"));
        EXPECT_NE(hscores, nullptr);
        if (!hscores)
            return nullptr;
        hscores->trigger();
        settle();
        return Program::get().find<Form5>();
    }
};

TEST_F(Top20Test, TheFirstWinWithNoScoreFileIsOneRedRowAndTwentyOneRecords) {
    Form1* main = start(QStringLiteral("Bob"));
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("Scores")));
    Form5* table = openAfterWin(QStringLiteral("Bob"), 33333, 15, 4000000);

    // The name cell keeps its padding, while days and money are formatted: 4000000 / 10000 gives
    // "$400".
    const QStringList expected = {QStringLiteral("1"), QStringLiteral("Bob") + QString(17, ' '),
                                  QStringLiteral("15 Days"), QStringLiteral("$400"),
                                  QStringLiteral("33333")};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(cell(table->Score_list, 0, column), expected[column]) << "column " << column;
    EXPECT_TRUE(isRed(table->Score_list, 0));
    // Rows without an entry must have no items at all, not items with empty text; shownRows and
    // shownNames stop at the first null item.
    for (int row = 1; row < table->Score_list->rowCount(); ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(table->Score_list->item(row, column), nullptr) << row << "," << column;
    EXPECT_EQ(table->Label1->text(), QStringLiteral("Bob"));
    EXPECT_FALSE(state().new_score);
    // The main window stays disabled for as long as the table is open; closing the table is what
    // enables it again.
    EXPECT_FALSE(main->isFormEnabled());
    EXPECT_TRUE(shell.messages.isEmpty());

    // 21 records of 38 bytes make 798: twenty that can be shown and the spare one. The file has
    // its full length even with a single entry.
    EXPECT_EQ(QFileInfo(QStringLiteral("Scores")).size(), 798);
    const ScoreRec first = recordInFile(1);
    EXPECT_EQ(first.name, QStringLiteral("Bob") + QString(17, ' '));
    EXPECT_EQ(first.score, 33333);
    EXPECT_EQ(first.days, 15);
    EXPECT_EQ(first.spent, 4000000);
    for (int n = 2; n <= 21; ++n)
        EXPECT_EQ(recordInFile(n).score, 0) << "record " << n;
}

TEST_F(Top20Test, TheGridHasTheHeaderWidthsAndAlignmentsOfTheTable) {
    start();
    // The values are picked for the formatting checks below, and the win also fills row 0, whose
    // items the alignment check dereferences.
    Form5* table = openAfterWin(QStringLiteral("Bob"), 250.5, 1, 123456);
    const QTableWidget* grid = table->Score_list;
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Swooncraft - Top 20 DAMSELLA getters"));
    // Equal minimum and maximum sizes mean that the player cannot resize the window.
    EXPECT_EQ(table->minimumSize(), table->maximumSize());
    ASSERT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(grid->rowCount(), 21); // under the header row
    EXPECT_FALSE(grid->verticalHeader()->isVisible());

    const QString titles[] = {QString(), QStringLiteral("Name"), QStringLiteral("Total Days  "),
                              QStringLiteral("Money Spent "), QStringLiteral("Score  ")};
    const int widths[] = {23, 207, 83, 103, 83};
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        const QTableWidgetItem* title = grid->horizontalHeaderItem(column);
        EXPECT_EQ(title ? title->text() : QStringLiteral("<none>"), titles[column]);
        EXPECT_EQ(grid->columnWidth(column), widths[column]);
        // The name column is the one that is not centred.
        const bool centred = grid->item(0, column)->textAlignment() & Qt::AlignHCenter;
        EXPECT_EQ(centred, column != 1);
    }
    // One day, cents of a dollar, a score with a fraction.
    EXPECT_EQ(cell(grid, 0, 2), QStringLiteral("1 Days"));
    EXPECT_EQ(cell(grid, 0, 3), QStringLiteral("$12.3456"));
    EXPECT_EQ(cell(grid, 0, 4), QStringLiteral("250.5"));
    // Every row of the grid is on screen without scrolling.
    EXPECT_GE(grid->viewport()->height(), 21 * grid->rowHeight(0));
    EXPECT_GE(grid->viewport()->width(), 23 + 207 + 83 + 103 + 83);
}

// One win entered into a prepared file: the entries before it, the win, the rows then shown, and
// the score left in record 21.
struct NewScoreCase {
    const char* what;
    std::vector<Entry> before;
    Entry win;
    std::vector<Row> shown;
    double record21; // the spare slot after the sort
};

void PrintTo(const NewScoreCase& c, std::ostream* os) {
    *os << c.what;
}

class Top20NewScore : public Top20Test, public ::testing::WithParamInterface<NewScoreCase> {};

// Scores fall by 100 a row, from 2000 for P01 to 2000 - 100 * 19 = 100 for P20. The table is full,
// and a win of 50 ranks below all of it.
std::vector<Entry> twentyEntries() {
    static const char* names[] = {"P01", "P02", "P03", "P04", "P05", "P06", "P07",
                                  "P08", "P09", "P10", "P11", "P12", "P13", "P14",
                                  "P15", "P16", "P17", "P18", "P19", "P20"};
    std::vector<Entry> entries;
    for (int i = 0; i < 20; ++i)
        entries.push_back({names[i], 2000.0 - 100 * i});
    return entries;
}

std::vector<Row> twentyRows() {
    std::vector<Row> rows;
    for (const Entry& e : twentyEntries())
        rows.push_back({QString::fromLatin1(e.name), false});
    return rows;
}

// A win equal to an older score ranks above it. Red goes by name and score together, so an older
// "Bob" with 500 turns red beside the new one, while "bob" does not. A win of 50 under twenty
// better entries is saved in record 21 but not shown. Scores of 0 and -20 are not shown either,
// and record 21 then reads 0.
const NewScoreCase newScoreCases[] = {
    {"EqualToAnOlderScoreGoesAboveIt",
     {{"Ann", 500}},
     {"Bob", 500},
     {{"Bob", true}, {"Ann", false}},
     0},
    {"BetweenTwoEntries",
     {{"Ann", 500}, {"Cid", 300}},
     {"Bob", 400},
     {{"Ann", false}, {"Bob", true}, {"Cid", false}},
     0},
    {"TheSamePlayerWithTheSameScoreTwiceIsRedTwice",
     {{"Bob", 500}, {"Ann", 100}},
     {"Bob", 500},
     {{"Bob", true}, {"Bob", true}, {"Ann", false}},
     0},
    {"ADifferentCaseIsNotTheSamePlayer",
     {{"bob", 500}},
     {"Bob", 500},
     {{"Bob", true}, {"bob", false}},
     0},
    {"BelowTwentyEntriesGoesToTheSpareSlotUnseen", twentyEntries(), {"Bob", 50}, twentyRows(), 50},
    {"AScoreOfZeroNeverShows", {{"Ann", 500}}, {"Bob", 0}, {{"Ann", false}}, 0},
    {"ANegativeScoreNeverShows", {{"Ann", 500}}, {"Bob", -20}, {{"Ann", false}}, 0},
};

TEST_P(Top20NewScore, IsSortedInAndHighlighted) {
    const NewScoreCase& c = GetParam();
    writeScores(c.before);
    start(QString::fromLatin1(c.win.name));
    Form5* table = openAfterWin(QString::fromLatin1(c.win.name), c.win.score, 12, 2000000);
    EXPECT_EQ(shownRows(table->Score_list), c.shown);
    // The label names the top of the table and not the winner: in BetweenTwoEntries Bob wins with
    // 400, but it reads "Ann".
    EXPECT_EQ(table->Label1->text(), c.shown.front().name);
    EXPECT_FALSE(state().new_score);
    EXPECT_EQ(recordInFile(21).score, c.record21);
    EXPECT_EQ(QFileInfo(QStringLiteral("Scores")).size(), 798);
}

// GoogleTest appends this to the test's name, so each case needs a unique text of letters, digits
// and underscores, without blanks.
std::string caseName(const ::testing::TestParamInfo<NewScoreCase>& c) {
    return c.param.what;
}
INSTANTIATE_TEST_SUITE_P(Top20, Top20NewScore, ::testing::ValuesIn(newScoreCases), caseName);

TEST_F(Top20Test, FromTheMenuNothingIsRedAndEqualOlderEntriesSwapAtEachOpening) {
    writeScores({{"Ann", 500}, {"Cid", 500}, {"Dee", 100}});
    Form1* main = start();
    // The second opening starts from the order the first one saved, so the list must be run in
    // this sequence: Ann, Cid in the file gives Cid, Ann, and then Ann, Cid again. Dee with 100
    // has no equal and stays third.
    const std::vector<std::vector<Row>> openings = {
        {{"Cid", false}, {"Ann", false}, {"Dee", false}},
        {{"Ann", false}, {"Cid", false}, {"Dee", false}},
    };
    for (const auto& expected : openings) {
        Form5* table = openFromMenu(main);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isVisible());
        EXPECT_FALSE(main->isFormEnabled());
        EXPECT_EQ(shownRows(table->Score_list), expected);
        EXPECT_FALSE(state().new_score);
        // The file is rewritten in the order shown.
        EXPECT_EQ(recordInFile(1).name.trimmed(), expected[0].name);
        EXPECT_EQ(recordInFile(2).name.trimmed(), expected[1].name);
        click(table->Command1);
        EXPECT_EQ(Program::get().find<Form5>(), nullptr);
        EXPECT_TRUE(main->isFormEnabled());
    }
}

TEST_F(Top20Test, FromTheMenuAnUnchangedTableLeavesTheFileUntouched) {
    // In order already, no equal scores, with bytes beyond its records that a write would copy.
    writeScores({{"Ann", 500}, {"Cid", 300}});
    QFile scores(QStringLiteral("Scores"));
    ASSERT_TRUE(scores.open(QIODevice::Append));
    scores.write(QByteArray(4096, 'x'));
    // Closed before the time is set, because appended bytes flushed later would move the
    // modification time again.
    scores.close();
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6));
    // ReadWrite opens the file without emptying it, which WriteOnly by itself would do;
    // setFileTime needs an open file.
    ASSERT_TRUE(scores.open(QIODevice::ReadWrite));
    ASSERT_TRUE(scores.setFileTime(longAgo, QFileDevice::FileModificationTime));
    scores.close();
    const QByteArray before = bytesOf(QStringLiteral("Scores"));
    const ino_t inode = inodeOf("Scores");

    Form1* main = start();
    for (int opening = 0; opening < 2; ++opening) {
        Form5* table = openFromMenu(main);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(shownRows(table->Score_list), (std::vector<Row>{{"Ann", false}, {"Cid", false}}));
        // QFileInfo caches what it has read, so each opening makes a new one to see the file as it
        // is now.
        const QFileInfo now(QStringLiteral("Scores"));
        EXPECT_EQ(now.lastModified(), longAgo);
        EXPECT_EQ(inodeOf("Scores"), inode) << "the file was replaced";
        EXPECT_EQ(bytesOf(QStringLiteral("Scores")), before);
        click(table->Command1);
    }
    // A win still writes.
    Form5* table = openAfterWin(QStringLiteral("Bob"), 400, 12, 2000000);
    // 400 falls between Ann's 500 and Cid's 300, hence record 2. The equal size shows that the
    // 4096 bytes after the records survive the write.
    EXPECT_EQ(recordInFile(2).name.trimmed(), QStringLiteral("Bob"));
    EXPECT_EQ(QFileInfo(QStringLiteral("Scores")).size(), before.size());
    click(table->Command1);
}

TEST_F(Top20Test, OkOrACloseByTheSystemGivesTheMainWindowBack) {
    Form1* main = start();
    for (const bool bySystem : {false, true}) {
        SCOPED_TRACE(bySystem ? "closed by the system" : "OK");
        Form5* table = openFromMenu(main);
        ASSERT_NE(table, nullptr);
        ASSERT_FALSE(main->isFormEnabled());
        // QPointer turns null when the window is destroyed, so the check below tells a deleted
        // window from one that is merely hidden.
        const QPointer<Form5> gone = table;
        if (bySystem)
            table->close();
        else
            click(table->Command1);
        settle();
        EXPECT_TRUE(gone.isNull());
        EXPECT_EQ(Program::get().find<Form5>(), nullptr);
        EXPECT_TRUE(main->isFormEnabled());
        EXPECT_TRUE(main->isVisible());
    }
}

TEST_F(Top20Test, PlayAgainOpensAFreshSetUpWindowWithTheFocusInTheNameBox) {
    start(QStringLiteral("Bob"));
    Form5* table = openAfterWin(QStringLiteral("Bob"), 900, 9, 500000);
    // Play Again unloads the table and the main window, so neither may be used through an older
    // pointer after this click. The count of 1 below is the new set-up window alone.
    click(table->Command2);
    EXPECT_EQ(Program::get().find<Form5>(), nullptr);
    EXPECT_EQ(Program::get().form1(), nullptr);
    Form2* setup = Program::get().form2();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->focusWidget(), setup->name_txt);
    EXPECT_EQ(setup->name_txt->text(), QStringLiteral("Bob"));
    EXPECT_EQ(Program::get().loadedWindows(), 1);

    // START builds a fresh main window for the next game.
    Form1* next = start(QStringLiteral("Bob"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isFormEnabled());
    EXPECT_FALSE(state().game_over);
}

TEST_F(Top20Test, TheTableOutlivesTheWindowWhenTheFileIsDeleted) {
    Form1* main = start(QStringLiteral("Bob"));
    click(openAfterWin(QStringLiteral("Bob"), 700, 7, 700000)->Command1);
    // With the file gone, the entry can come only from the table the program keeps in memory. The
    // next opening shows it, no longer red, and writes all 798 bytes anew.
    ASSERT_TRUE(QFile::remove(QStringLiteral("Scores")));

    Form5* table = openFromMenu(main);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(shownRows(table->Score_list), (std::vector<Row>{{"Bob", false}}));
    EXPECT_EQ(QFileInfo(QStringLiteral("Scores")).size(), 798);
    EXPECT_EQ(recordInFile(1).score, 700);
}

TEST_F(Top20Test, AResetProgramStartsFromAnEmptyTable) {
    start(QStringLiteral("Bob"));
    click(openAfterWin(QStringLiteral("Bob"), 700, 7, 700000)->Command1);
    ASSERT_TRUE(QFile::remove(QStringLiteral("Scores")));

    // Both sources must go for an empty table: the file is removed above, and the restart drops
    // the table held in memory, which would otherwise bring Bob back.
    restartProgram();
    Form5* table = openFromMenu(start(QStringLiteral("Ann")));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(shownRows(table->Score_list), std::vector<Row>{});
    EXPECT_EQ(table->Label1->text(), QString());
    EXPECT_EQ(recordInFile(1).score, 0);
}

// A won game's table that the disk refuses: the table is shown all the same, with the new
// entry, the file keeps its old bytes, and one message says why.
struct RefusedSave {
    const char* what;
    bool folder;                 // "Scores" is a folder
    std::optional<rlim_t> limit; // bytes the disk still takes
};

// An empty limit means no limit, whereas 0 is a disk that takes nothing. With 400 of 798 bytes the
// write breaks off inside a record, after ten whole ones (380 bytes) and 20 bytes of the eleventh.
const RefusedSave refusedSaves[] = {
    {"ScoresIsAFolder", true, std::nullopt},
    {"TheDiskIsFull", false, 0},
    {"TheDiskFillsHalfway", false, 400},
};

void PrintTo(const RefusedSave& c, std::ostream* os) {
    *os << c.what;
}

class Top20Refused : public Top20Test, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(Top20Refused, ShowsTheTableKeepsTheFileAndSaysWhyOnce) {
    const RefusedSave& c = GetParam();
    if (c.folder)
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("Scores")));
    else
        writeScores({{"Ann", 500}});
    const QByteArray before = bytesOf(QStringLiteral("Scores"));
    Form1* main = start(QStringLiteral("Bob"));
    Form5* table = nullptr;
    {
        // The limit lasts to the end of this block, so it covers the table's save and nothing
        // else. The main window was started before it because START writes the name file, and the
        // checks after it run without a limit.
        std::optional<FileSizeLimit> disk;
        // Tests whether a limit is given, not its value, so the limit of 0 is applied too.
        if (c.limit)
            disk.emplace(*c.limit);
        table = openAfterWin(QStringLiteral("Bob"), 33333, 15, 4000000);
    }
    // A folder in the file's place has no scores to read, so Bob stands alone; otherwise Ann's old
    // entry is read and ranks below his 33333.
    const std::vector<Row> shown = c.folder ? std::vector<Row>{{"Bob", true}}
                                            : std::vector<Row>{{"Bob", true}, {"Ann", false}};
    EXPECT_EQ(shownRows(table->Score_list), shown);
    EXPECT_EQ(table->Label1->text(), QStringLiteral("Bob"));
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(bytesOf(QStringLiteral("Scores")), before);
    EXPECT_EQ(QFileInfo(QStringLiteral("Scores")).isDir(), c.folder);

    ASSERT_EQ(shell.messages.size(), 1);
    const Message& said = shell.messages.first();
    const QString lead = QStringLiteral("The Top 20 table could not be saved: ");
    EXPECT_TRUE(said.text.startsWith(lead)) << said.text.toStdString();
    EXPECT_GT(said.text.size(), lead.size()) << "the system's reason follows";
    EXPECT_FALSE(said.text.contains(QLatin1Char('\n')));
    // Going over a file size limit fails with EFBIG, whose system text is known here. For the
    // folder the test asks just for some reason after the lead.
    if (c.limit) {
        EXPECT_EQ(said.text, lead + QStringLiteral("File too large"));
    }
    EXPECT_EQ(said.title, QStringLiteral("Swooncraft"));

    click(table->Command1);
    EXPECT_TRUE(main->isFormEnabled());
    // Closing the table brings no second message about the failed save.
    EXPECT_EQ(shell.messages.size(), 1);
}

std::string refusedName(const ::testing::TestParamInfo<RefusedSave>& c) {
    return c.param.what;
}
INSTANTIATE_TEST_SUITE_P(Top20, Top20Refused, ::testing::ValuesIn(refusedSaves), refusedName);

TEST_F(Top20Test, ScoresThatIsAPipeShowsAnEmptyTableAtOnceAndAWinSavesAFileInItsPlace) {
    putPipe(QStringLiteral("Scores"));
    Form1* main = start(QStringLiteral("Bob"));
    // A window that waits for a writer fails here rather than hang the suite.
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(10, [&] {
        const Form5* table = openFromMenu(main);
        return table && table->isVisible() && shownRows(table->Score_list).empty();
    }));

    // The child's table may have saved over the pipe.
    putPipe(QStringLiteral("Scores"));
    // The opening above ran in a child process, which shares the files but not the memory, so this
    // process has not opened the table yet and does so here.
    Form5* fromMenu = openFromMenu(main);
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(shownRows(fromMenu->Score_list), std::vector<Row>{});
    click(fromMenu->Command1);
    // Put back once more, as opening from the menu may have saved a regular file over the pipe;
    // the win has to meet a pipe again.
    putPipe(QStringLiteral("Scores"));
    Form5* table = openAfterWin(QStringLiteral("Bob"), 33333, 15, 4000000);
    EXPECT_EQ(shownRows(table->Score_list), (std::vector<Row>{{"Bob", true}}));
    EXPECT_TRUE(QFileInfo(QStringLiteral("Scores")).isFile());
    EXPECT_EQ(recordInFile(1).score, 33333);
    EXPECT_TRUE(shell.messages.isEmpty());
}

TEST_F(Top20Test, FromTheMenuAnUnwritableFileIsNotTold) {
    // Nothing new is in the table, and the file keeps what it held.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Scores")));
    Form1* main = start(QStringLiteral("Bob"));
    Form5* table = openFromMenu(main);
    ASSERT_NE(table, nullptr);
    // The same folder in the way of a won game's table does bring a message; from the menu there
    // is no new entry to lose.
    EXPECT_TRUE(shell.messages.isEmpty());
    click(table->Command1);
    EXPECT_TRUE(main->isFormEnabled());
}

TEST_F(Top20Test, TheAnimationsPlayFromTheProgramFolderAndAMissingOneLeavesItsPlaceEmpty) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile gif(folder.filePath(QStringLiteral("champ.gif")));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(tinyGif);
    gif.close();
    // Set before the windows open, since the table looks for its animations in this folder when it
    // is opened.
    shell.folder = folder.path(); // no champlbl.gif there

    Form1* main = start();
    Form5* table = openFromMenu(main);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->Gif89a1->movie(), nullptr);
    // The GIF has two frames and loops, so it cannot have played to its end by the time its state
    // is read.
    EXPECT_EQ(table->Gif89a1->movie()->state(), QMovie::Running);
    EXPECT_EQ(playedFile(table->Gif89a1), gif.fileName());
    EXPECT_EQ(table->Gif89a2->movie(), nullptr);
    click(table->Command1);
    EXPECT_TRUE(main->isFormEnabled());
}

} // namespace
