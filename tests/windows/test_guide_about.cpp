// The quick-start guide with its setting file, and the about box with the maker's logo.
#include "window_harness.h"

#include "about_box.h"
#include "deadline.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "guide_window.h"
#include "rtf_reader.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <optional>

namespace {

// The name is relative, so the tests read and write this file in the current directory of the
// process.
const QString settingFile = QStringLiteral("tuteshow");

// WriteOnly empties an existing file first, so the file ends up holding exactly these bytes. The
// QFile closes on return, which puts them on disk before the caller goes on. A failed ASSERT here
// leaves only this helper, not the test that called it.
void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The window tests with the main window's menu at hand.
class MenuTest : public WindowTest {
  protected:
    // Looks the action up by its object name anywhere below the window and fires it as a menu
    // choice would. An unknown name ends only this function, so callers must still check that the
    // window they expect has opened.
    static void trigger(QWidget* window, const char* action) {
        auto* item = window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
        settle();
    }
};

// ---- The guide setting at the first START ---------------------------------------------------

struct SettingCase {
    // Also the last part of the test's name, through settingName. It must therefore be unique and
    // made of letters and digits, without blanks.
    const char* what;
    std::optional<QByteArray> before; // nullopt: no file
    bool guideOpens;
    // Read only in cases where the guide opens, as there is no check box to click otherwise.
    bool tick;
    // The whole file as it must stand at the end, compared in every case, whether or not the guide
    // opened.
    QByteArray after;
};

// Only a file that begins with the bytes 01 00 opens the guide. Ticking the box turns those two
// bytes to 00 00 and leaves the rest: 01 00 7f 33 aa becomes 00 00 7f 33 aa. The values go through
// fromHex because a plain literal would end at its first zero byte.
const SettingCase settingCases[] = {
    {"MissingMeansNoGuideAndAnEmptyFileLeft", std::nullopt, false, false, ""},
    {"OneTickedWritesZero", QByteArray::fromHex("0100"), true, true, QByteArray::fromHex("0000")},
    {"OneTickedKeepsTheBytesAfterTheRecord", QByteArray::fromHex("01007f33aa"), true, true,
     QByteArray::fromHex("00007f33aa")},
    {"OneNotTickedTouchesNothing", QByteArray::fromHex("0100"), true, false,
     QByteArray::fromHex("0100")},
    {"ZeroMeansNoGuide", QByteArray::fromHex("0000"), false, false, QByteArray::fromHex("0000")},
    {"AnyOtherValueMeansNoGuide", QByteArray::fromHex("0101"), false, false,
     QByteArray::fromHex("0101")},
    {"AHalfRecordReadsAsEmpty", QByteArray::fromHex("01"), false, false, QByteArray::fromHex("01")},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SettingCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.what;
}

// The parameter comes in through WithParamInterface because MenuTest is already a test fixture.
// TestWithParam would add a second Test base.
class GuideSetting : public MenuTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(GuideSetting, DecidesTheGuideAtTheFirstStartAndItsOkStoresTheTick) {
    const SettingCase& c = GetParam();
    // The file has to be in place before start(), as the setting is read at the first start.
    if (c.before)
        writeFile(settingFile, *c.before);
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    // The check counts as done in every case, also where no guide opens.
    EXPECT_EQ(state().tute_checked, 1);

    tute_frm* guide = Program::get().find<tute_frm>();
    // Compares presence only, then the block below is skipped in the cases without a guide. It is
    // an ASSERT because nothing after a wrong answer would mean much.
    ASSERT_EQ(guide != nullptr, c.guideOpens);
    if (guide) {
        EXPECT_TRUE(guide->isVisible());
        EXPECT_TRUE(guide->dont_show_chk->isVisible());
        EXPECT_FALSE(guide->dont_show_chk->isChecked());
        // A guide opened by the start holds the main window back until its OK. The guide from the
        // Help menu does not.
        EXPECT_FALSE(main->isFormEnabled());
        EXPECT_EQ(state().tute_show, 1);
        if (c.tick)
            click(guide->dont_show_chk);
        EXPECT_EQ(guide->dont_show_chk->isChecked(), c.tick);
        click(guide->ok_cmd);
        EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
        // A tick clears the flag in the running state as well as in the file. Without a tick it
        // stays 1.
        EXPECT_EQ(state().tute_show, c.tick ? 0 : 1);
    }
    // These last two checks stand outside the block, so they also cover the cases without a guide:
    // the main window is usable and the file holds what the case expects.
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_EQ(readFile(settingFile), c.after);
}

// Gives each case its readable name in place of a running number.
std::string settingName(const ::testing::TestParamInfo<SettingCase>& c) {
    return c.param.what;
}
INSTANTIATE_TEST_SUITE_P(Guide, GuideSetting, ::testing::ValuesIn(settingCases), settingName);

class GuideTest : public MenuTest {};

// The record is 01 00 followed by one more byte. If the save stopped after its first byte and left
// it there, the file would read 00 00 7f, so comparing all three bytes catches a half-written
// record.
TEST_F(GuideTest, ASettingTheDiskRefusesKeepsItsBytesAndTheGuideClosesSilently) {
    const QByteArray before = QByteArray::fromHex("01007f");
    writeFile(settingFile, before);
    Form1* main = start();
    tute_frm* guide = Program::get().find<tute_frm>();
    ASSERT_NE(guide, nullptr);
    click(guide->dont_show_chk);
    {
        // Lives only for the click. The inner block ends before the file is read back and the
        // windows are checked.
        const FileSizeLimit disk(1); // the first byte of the two fits
        click(guide->ok_cmd);
    }
    EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_EQ(readFile(settingFile), before);
    // The failed save raises no message box: the player only sees the guide close.
    EXPECT_TRUE(shell.messages.isEmpty());
}

TEST_F(GuideTest, ASettingThatIsAPipeOpensNoGuideAndTheMainWindowAnswersAtOnce) {
    putPipe(settingFile);
    // A first activation that waits for a writer fails here rather than hang the suite.
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(10, [this] {
        const Form1* main = start();
        return main && main->isFormEnabled() && !Program::get().find<tute_frm>();
    }));
    // The timed run above answers with a single yes or no. This second start checks each point by
    // itself, so a failure names the one that broke.
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    EXPECT_TRUE(main->isFormEnabled());
    // A pipe is no regular file, so this would turn true if the start had replaced it with an
    // ordinary one.
    EXPECT_FALSE(QFileInfo(settingFile).isFile()) << "the setting is only read";
}

TEST_F(GuideTest, AGuideTallerThanALayoutHoldsOpensAtStartAndClosesAtOnce) {
    writeFile(settingFile, QByteArray::fromHex("0100"));
    // Each of the 3950 paragraphs asks for 31680 twips of space above it, which is 1584 points, so
    // the spacing alone comes to 6,256,800 points. The file itself stays small: 15 bytes a
    // paragraph, about 59 KB in all.
    writeFile(QStringLiteral("qsguide.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " +
                                                 QByteArray("\\sb31680 a\\par ").repeated(3950) +
                                                 "}");
    // A layout that runs for minutes fails here rather than hang the suite.
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(30, [this] {
        Form1* main = start();
        tute_frm* guide = Program::get().find<tute_frm>();
        if (!main || !guide)
            return false;
        // Painted, so laid out, and scrolled to its end as a reader would.
        guide->grab();
        // Moving the cursor scrolls the view to it, so the second grab paints the far end of the
        // text.
        guide->tute_rtf->moveCursor(QTextCursor::End);
        guide->grab();
        click(guide->ok_cmd);
        return !Program::get().find<tute_frm>() && main->isFormEnabled();
    }));
}

TEST_F(GuideTest, AGuideThatIsAPipeOpensEmptyAtOnce) {
    putPipe(QStringLiteral("qsguide.rtf"));
    Form1* main = start();
    // A guide that waits for a writer fails here rather than hang the suite.
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(10, [&] {
        // There is no setting file here, so the start opened no guide, and the one found next
        // comes from the menu.
        trigger(main, "qsg");
        const tute_frm* guide = Program::get().find<tute_frm>();
        return guide && guide->isVisible() && guide->tute_rtf->toPlainText().isEmpty();
    }));
}

TEST_F(GuideTest, OpensAtTheFirstStartOfTheRunOnlyNotAfterStartNewGame) {
    writeFile(settingFile, QByteArray::fromHex("0100"));
    Form1* main = start();
    tute_frm* guide = Program::get().find<tute_frm>();
    ASSERT_NE(guide, nullptr);
    click(guide->ok_cmd);

    // The box was not ticked, so the file still says 01 00. Only the state kept from the first
    // start can hold the guide back at the second one.
    trigger(main, "newgame");
    ASSERT_EQ(Program::get().form1(), nullptr);
    Form1* next = start();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    EXPECT_TRUE(next->isFormEnabled());
    EXPECT_EQ(state().tute_checked, 1);
}

TEST_F(GuideTest, FromTheHelpMenuItHasNoCheckBoxAndTheMainWindowStaysUsable) {
    // With 00 00 in the file the start opens no guide, so the one found below is the menu's.
    writeFile(settingFile, QByteArray::fromHex("0000"));
    Form1* main = start();
    trigger(main, "qsg");
    tute_frm* guide = Program::get().find<tute_frm>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    // isHidden tells that the box itself was hidden, whereas a false isVisible could also come
    // from a parent that is not shown.
    EXPECT_TRUE(guide->dont_show_chk->isHidden());
    EXPECT_TRUE(main->isFormEnabled());

    // A move while the guide is open.
    click(main->Command[2]);
    EXPECT_FALSE(main->Frame1->title().isEmpty());
    EXPECT_GT(main->Do_List->count(), 0);

    click(guide->ok_cmd);
    EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    EXPECT_TRUE(main->isFormEnabled());
    // OK in a guide opened from the menu leaves the setting as it was.
    EXPECT_EQ(readFile(settingFile), QByteArray::fromHex("0000"));
}

TEST_F(GuideTest, ShowsTheGuideOfTheWorkingFolderReadOnlyAndAMissingOneStillCloses) {
    struct Case {
        std::optional<QByteArray> rtf;
        QString shown;
    };
    const Case cases[] = {
        {QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Call {\\b her} first.\\par "
                    "Then take her out.}"),
         QStringLiteral("Call her first.\nThen take her out.")},
        {std::nullopt, QString()},
    };
    Form1* main = start();
    for (const Case& c : cases) {
        // Takes away the file of the case before, so that the second case really runs without one.
        // On the first pass there may be nothing to remove, and the result is ignored.
        QFile::remove(QStringLiteral("qsguide.rtf"));
        if (c.rtf)
            writeFile(QStringLiteral("qsguide.rtf"), *c.rtf);
        trigger(main, "qsg");
        tute_frm* guide = Program::get().find<tute_frm>();
        ASSERT_NE(guide, nullptr);
        // Trimmed, so that an empty paragraph at the end of the text makes no difference. Each
        // paragraph end reads as a line break in the plain text.
        EXPECT_EQ(guide->tute_rtf->toPlainText().trimmed(), c.shown);
        EXPECT_TRUE(guide->tute_rtf->isReadOnly());
        click(guide->ok_cmd);
        EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    }
}

TEST_F(GuideTest, AGuideOfOneHugeParagraphOpensInPiecesAndOnlyItsFirstMegabyte) {
    struct Case {
        const char* what;
        QByteArray rtf;
        qsizetype shownAtLeast, shownAtMost; // characters of text
    };
    // Sixteen characters repeated 65,536 times make 1,048,576.
    const QByteArray words = QByteArray("Call her first. ").repeated(64 * 1024); // 1 MB
    // The first file has 12 bytes of RTF before its text. Cut after 1,048,576 bytes it keeps
    // 1,048,564 characters, just above its lower bound of 1,048,560. The second has no RTF header
    // and is shown as plain text, of which at most 1,048,576 characters may appear.
    const Case cases[] = {
        {"one paragraph of 1 MB", "{\\rtf1\\ansi " + words + "}", words.size() - 16, words.size()},
        {"3 MB of plain text", QByteArray(3 * 1024 * 1024, 'x'), 1000 * 1000, 1024 * 1024},
    };
    Form1* main = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("qsguide.rtf"), c.rtf);
        trigger(main, "qsg");
        tute_frm* guide = Program::get().find<tute_frm>();
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isVisible());
        const QTextDocument* doc = guide->tute_rtf->document();
        qsizetype shown = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            // A block's length counts its paragraph separator too, hence the 1 taken off here and
            // in the sum.
            ASSERT_LE(b.length() - 1, maxParagraphLength) << b.blockNumber();
            shown += b.length() - 1;
        }
        EXPECT_GE(shown, c.shownAtLeast);
        EXPECT_LE(shown, c.shownAtMost);
        EXPECT_GT(doc->blockCount(), c.shownAtLeast / maxParagraphLength);
        click(guide->ok_cmd);
        EXPECT_EQ(Program::get().find<tute_frm>(), nullptr);
    }
}

TEST_F(GuideTest, ItsControlsKeepTheirPlacesWhenTheWindowIsResized) {
    start();
    // Loaded and shown directly, without the menu or the setting file, as only the layout matters
    // here.
    tute_frm* guide = Program::get().load<tute_frm>();
    guide->show();
    settle();
    EXPECT_EQ(guide->size(), QSize(568, 317));
    EXPECT_NE(guide->minimumSize(), guide->maximumSize()); // a sizable border
    const QRect ok = guide->ok_cmd->geometry();
    const QRect frame = guide->Frame1->geometry();
    guide->resize(700, 400);
    settle();
    EXPECT_EQ(guide->ok_cmd->geometry(), ok);
    EXPECT_EQ(guide->Frame1->geometry(), frame);
    // Its controls sit inside the window as drawn: the frame above the bottom row.
    EXPECT_LT(frame.bottom(), ok.top());
    EXPECT_LT(guide->dont_show_chk->geometry().right(), ok.left());
    click(guide->ok_cmd);
}

// ---- The about box -------------------------------------------------------------------------

class AboutTest : public MenuTest {
  protected:
    // Returns null when the action is missing or opens nothing, so each test checks the result
    // before using it.
    Form13* openAbout(Form1* main) {
        trigger(main, "about");
        return Program::get().find<Form13>();
    }
};

TEST_F(AboutTest, OkGivesTheMainWindowBack) {
    Form1* main = start();
    Form13* about = openAbout(main);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(main->isFormEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Swooncraft"));
    EXPECT_EQ(about->size(), QSize(401, 168));
    EXPECT_TRUE(about->Label2->text().startsWith(QStringLiteral("Copyright (c) ")));
    EXPECT_EQ(about->Label1->text(), QStringLiteral("All rights reserved."));
    EXPECT_TRUE(about->txtUrl->isHidden());
    EXPECT_FALSE(about->txtUrl->text().isEmpty());

    click(about->Command1);
    EXPECT_EQ(Program::get().find<Form13>(), nullptr);
    EXPECT_TRUE(main->isFormEnabled());
    EXPECT_TRUE(main->isVisible());
}

// The desktop's look-up of a browser finds nothing in an empty profile.
class EmptyDesktopProfile {
  public:
    // Saves the four variables in the order of names, then points them all at one empty temporary
    // folder. An unset variable is kept as nullopt, which sets it apart from one that is set but
    // empty.
    EmptyDesktopProfile() {
        for (const char* name : names) {
            saved_.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                          : std::nullopt);
            qputenv(name, dir_.path().toLocal8Bit());
        }
    }
    // Puts each value back by its index, so saved_ must stay in step with names. This body runs
    // before the members are destroyed, so the variables stop naming the folder before it is
    // deleted.
    ~EmptyDesktopProfile() {
        for (qsizetype i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                qputenv(names[i], *saved_[i]);
            else
                qunsetenv(names[i]);
        }
    }
    // To be checked before use: when the folder could not be made, its path is empty and the
    // variables would be set to nothing.
    bool isValid() const { return dir_.isValid(); }

  private:
    static constexpr const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                            "XDG_CONFIG_DIRS"};
    QTemporaryDir dir_;
    QList<std::optional<QByteArray>> saved_;
};

TEST_F(AboutTest, AClickOnTheLogoWithNoBrowserReportsItAndTheBoxStaysOpen) {
    Form1* main = start();
    Form13* about = openAbout(main);
    ASSERT_NE(about, nullptr);
    // Stays in force until the test ends, so it covers both clicks.
    EmptyDesktopProfile profile;
    ASSERT_TRUE(profile.isValid());
    for (int clicks = 1; clicks <= 2; ++clicks) {
        click(about->Image1);
        // The count must grow by exactly one with each click, so the second failure is reported
        // like the first.
        ASSERT_EQ(shell.messages.size(), clicks);
        EXPECT_EQ(shell.messages.last().text, QStringLiteral("Could not your Browser"));
        EXPECT_EQ(Program::get().find<Form13>(), about);
        EXPECT_TRUE(about->isVisible());
        EXPECT_FALSE(main->isFormEnabled());
    }
}

TEST_F(AboutTest, ThePointerIsAHandOverTheLogoOnly) {
    Form1* main = start();
    Form13* about = openAbout(main);
    ASSERT_NE(about, nullptr);
    const QRect logo = about->Image1->geometry();
    // The logo area lies at the right, from near the top almost to the bottom.
    EXPECT_GT(logo.left(), about->width() / 2);
    EXPECT_LT(logo.top(), 20);
    EXPECT_GT(logo.bottom(), about->height() - 20);
    EXPECT_FALSE(logo.intersects(about->Command1->geometry()));
    EXPECT_FALSE(logo.intersects(about->Label2->geometry()));

    // The hand may be a picture of the program's own, checked by its hot spot, or the desktop's
    // pointing hand, checked by its shape.
    const QCursor hand = about->Image1->cursor();
    if (hand.shape() == Qt::BitmapCursor)
        EXPECT_EQ(hand.hotSpot(), QPoint(9, 1));
    else
        EXPECT_EQ(hand.shape(), Qt::PointingHandCursor);

    // childAt returns the topmost child at that point, so this also shows that nothing lies over
    // the middle of the logo.
    EXPECT_EQ(about->childAt(logo.center()), about->Image1);
    for (const QPoint& elsewhere :
         {QPoint(20, 20), QPoint(130, 60), logo.topLeft() - QPoint(4, 0)}) {
        // The third point lies four pixels left of the logo's upper corner, which catches a hand
        // that reaches past the edge.
        QWidget* under = about->childAt(elsewhere);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->cursor().shape(), Qt::ArrowCursor) << under->objectName().toStdString();
    }
}

} // namespace
