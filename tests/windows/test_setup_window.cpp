// The set-up window as a player meets it: the name box, START, the point pool, the desktop check,
// its pictures.
#include "window_harness.h"

#include "deadline.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "record_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

using SetupWindow = WindowTest;

TEST_F(SetupWindow, FirstStartCreatesLastAndStartSavesTheTrimmedName) {
    Form2* form2 = openSetup();
    EXPECT_TRUE(QFile::exists("last"));
    EXPECT_EQ(bytesOf("last"), QByteArray());
    EXPECT_EQ(form2->name_txt->text(), QString());
    EXPECT_EQ(form2->points->text(), "Points Left :0");

    Form1* main = start("  Bob ");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(bytesOf("last"), QByteArray("Bob") + QByteArray(17, ' '));
    EXPECT_EQ(state().Pname, "Bob");

    // The next set-up window offers the name, wholly selected.
    Program::get().startOver();
    settle();
    Form2* again = Program::get().form2();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name_txt->text(), "Bob");
    EXPECT_EQ(again->name_txt->selectedText(), "Bob");
    EXPECT_EQ(Program::get().form1(), nullptr);
}

TEST_F(SetupWindow, AnEmptyNameIsRefused) {
    Form2* form2 = openSetup();
    form2->name_txt->clear();
    click(form2->Command1);
    ASSERT_EQ(shell.messages.size(), 1);
    EXPECT_EQ(shell.messages[0].text, "Please Enter Your Name !!");
    EXPECT_EQ(shell.messages[0].title, "Swooncraft");
    EXPECT_EQ(Program::get().form1(), nullptr);
    EXPECT_TRUE(form2->isVisible());
}

TEST_F(SetupWindow, BlanksOnlyArePassedAndGiveAnEmptyName) {
    openSetup();
    Form1* main = start("   ");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(state().Pname, QString());
    EXPECT_EQ(bytesOf("last"), QByteArray(20, ' '));
}

TEST_F(SetupWindow, UnwritableLastLeavesTheGameRunning) {
    // A folder named "last" can be neither read nor written as the name file.
    ASSERT_TRUE(QDir().mkdir("last"));
    Form2* form2 = openSetup();
    EXPECT_EQ(form2->name_txt->text(), QString());
    EXPECT_NE(start("Bob"), nullptr);
}

TEST_F(SetupWindow, ALastThatIsAPipeGivesAnEmptyNameBoxAtOnceAndStartPutsAFileInItsPlace) {
    putPipe("last");
    // A set-up window that waits for a writer fails here rather than hang the suite.
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(10, [this] {
        const Form2* form2 = openSetup();
        return form2->isVisible() && form2->name_txt->text().isEmpty();
    }));
    Form2* form2 = openSetup();
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->name_txt->text(), QString());
    EXPECT_FALSE(QFileInfo("last").isFile()) << "the window only reads the name";
    ASSERT_NE(start("Bob"), nullptr);
    EXPECT_TRUE(QFileInfo("last").isFile());
    EXPECT_EQ(bytesOf("last"), QByteArray("Bob") + QByteArray(17, ' '));
}

TEST_F(SetupWindow, ANameTheDiskRefusesKeepsTheOldOneAndTheGameGoesOnSilently) {
    const QByteArray ann = QByteArray("Ann") + QByteArray(17, ' ');
    for (const rlim_t room : {rlim_t(0), rlim_t(7)}) {
        SCOPED_TRACE(room);
        restartProgram();
        putBytes("last", ann);
        openSetup();
        Form1* main = nullptr;
        {
            const FileSizeLimit disk(room);
            main = start("Bob");
        }
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(state().Pname, "Bob");
        EXPECT_EQ(bytesOf("last"), ann);
        EXPECT_TRUE(shell.messages.isEmpty());
    }
}

TEST_F(SetupWindow, AnOverdrawnMoveLowersTheOtherTwoAndTheLabelKeepsItsText) {
    Form2* form2 = openSetup();
    form2->luck_sld->setFocus();
    QTest::keyClick(form2->luck_sld, Qt::Key_PageDown);
    ASSERT_EQ(form2->points->text(), "Points Left:5");
    // Looks to the top: 45 over, 22 back from smarts and from luck.
    form2->looks_sld->setFocus();
    QTest::keyClick(form2->looks_sld, Qt::Key_End);
    EXPECT_EQ(form2->looks_sld->value(), 100);
    EXPECT_EQ(form2->smart_sld->value(), 28);
    EXPECT_EQ(form2->luck_sld->value(), 23);
    EXPECT_EQ(form2->points->text(), "Points Left:5");
}

// An arrow key moves by one and a page key by five: 50 to 49 to 44, which frees 1 and then 6
// points.
TEST_F(SetupWindow, KeysMoveASliderByOneAndFive) {
    Form2* form2 = openSetup();
    form2->luck_sld->setFocus();
    QTest::keyClick(form2->luck_sld, Qt::Key_Left);
    EXPECT_EQ(form2->luck_sld->value(), 49);
    EXPECT_EQ(form2->points->text(), "Points Left:1");
    QTest::keyClick(form2->luck_sld, Qt::Key_PageDown);
    EXPECT_EQ(form2->luck_sld->value(), 44);
    EXPECT_EQ(form2->points->text(), "Points Left:6");
}

TEST_F(SetupWindow, StartTakesTheSlidersAsTheyStand) {
    Form2* form2 = openSetup();
    form2->smart_sld->setValue(0); // 50 points free
    Form1* main = start("Bob");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->game().m.looks, 50);
    EXPECT_EQ(main->game().m.smart, -10);
    EXPECT_EQ(main->brainsSTAT->value(), 0);
    // Hidden for the rest of the game, it keeps its controls but no window or backing store.
    EXPECT_EQ(form2->windowHandle(), nullptr);
}

// The desktop check ends the program when the desktop is too small.
class DesktopCheck : public WindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(DesktopCheck, TooSmallEndsTheProgramAfterTheNotice) {
    shell.desktop = GetParam();
    // The exit runs in a child process, whose recorded messages never reach this one. The notice
    // is matched against the child's error output, so it has to be echoed there.
    shell.echo = true;
    EXPECT_EXIT(CheckDesktop(), ::testing::ExitedWithCode(0),
                "The desktop size has to be at least 800x600 for Swooncraft to work properly");
}

// One size too small both ways, one only in height, and one only in width, by a single pixel.
INSTANTIATE_TEST_SUITE_P(SmallDesktops, DesktopCheck,
                         ::testing::Values(QSize(640, 480), QSize(1024, 576), QSize(799, 600)));

// The limit itself is allowed. The check must also return, as ending the program here would end
// the test run.
TEST_F(SetupWindow, DesktopOf800x600Passes) {
    shell.desktop = QSize(800, 600);
    CheckDesktop();
    EXPECT_TRUE(shell.messages.isEmpty());
}

namespace {
// Each picture of the design is drawn in its place, opaque pixel for opaque pixel.
void expectDesignPictures(Form2* form2) {
    const std::pair<const char*, const char*> pictures[] = {
        {"Picture1", "setup_title"}, {"Image1", "setup_deco1"}, {"Image2", "setup_deco2"},
        {"Image3", "setup_deco3"},   {"Image4", "setup_deco4"}, {"Image5", "setup_deco5"},
        {"Image6", "setup_deco6"},
    };
    for (const auto& [name, file] : pictures) {
        SCOPED_TRACE(name);
        auto* box = form2->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        const QImage design = QImage(QStringLiteral(":/design/%1.png").arg(file))
                                  .scaled(box->size())
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), design.size());
        int opaque = 0, same = 0;
        for (int y = 0; y < design.height(); ++y)
            for (int x = 0; x < design.width(); ++x)
                if (qAlpha(design.pixel(x, y)) == 255) {
                    ++opaque;
                    same += shown.pixel(x, y) == design.pixel(x, y);
                }
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(same, opaque);
    }
}
} // namespace

// Also when the window is loaded a second time, and when it is shown again after hiding, which
// lets go of its pictures.
TEST_F(SetupWindow, ShowsItsSevenPicturesEachTimeItIsLoadedOrShownAgain) {
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        Form2* form2 = openSetup();
        expectDesignPictures(form2);
        form2->hide();
        form2->show();
        SCOPED_TRACE("shown again");
        expectDesignPictures(form2);
        restartProgram();
    }
}
