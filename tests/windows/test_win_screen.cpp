// The win screen as a player meets it: her love line, the animations, the result and its OK.
#include "window_harness.h"

#include "bored_popup.h"
#include "top20_window.h"
#include "win_screen.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <functional>

namespace {

// A two-frame looping GIF, 2 by 2 pixels: enough for an animation that keeps running.
void writeGif(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex(
        "47494638396102000200f00000ff00000000ff21ff0b4e45545343415045322e30030100000021f9"
        "04046400ff002c000000000200020000020284510021f90405640000002c00000000020002000002"
        "028c53003b"));
}

QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class WinScreenTest : public WindowTest {
  protected:
    Form1* main = nullptr;
    ProgramState& g = state();
    QTemporaryDir folder; // the program's folder, with or without the animations

    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        shell.folder = folder.path();
    }

    // She says yes to him at last: her affection reaches 100 on that day, after those moves.
    Form3* win(i16 day = 15, i16 moves = 50, i16 spent = 400) {
        Game& game = main->game();
        game.m.day = day;
        game.m.moves = moves;
        game.m.spent = spent;
        g.heartrate = 100;
        sound.played.clear();
        game.display_heart(g.heartrate);
        settle();
        return Program::get().find<Form3>();
    }
};

TEST_F(WinScreenTest, SheSaysSheLovesHimAndTheResultIsShown) {
    main = start("  Bob ");
    ASSERT_NE(main, nullptr);
    Form3* form3 = win();
    ASSERT_NE(form3, nullptr);
    EXPECT_TRUE(form3->isVisible());
    EXPECT_FALSE(main->isFormEnabled());
    EXPECT_EQ(form3->windowTitle(), "Swooncraft");
    EXPECT_EQ(form3->size(), QSize(345, 386));
    EXPECT_EQ(form3->Label2->text(), "OHH ... Bob I Love you!!!");
    EXPECT_EQ(form3->Label1->text(), "Well done! Looks like you landed a DAMSELLA!!! ");
    EXPECT_EQ(form3->money->text(), "Total Money Spent $400");
    EXPECT_EQ(form3->days->text(), "Total Days 15");
    EXPECT_EQ(form3->score->text(), "Your Score : 33333");
    EXPECT_EQ(sound.played, QStringList{"kiss.wav"});
}

TEST_F(WinScreenTest, TheAnimationsPlayWithOrWithoutSound) {
    writeGif(folder.filePath("couple_kiss.gif"));
    writeGif(folder.filePath("hearts.gif"));
    for (bool sounds : {true, false}) {
        SCOPED_TRACE(sounds);
        if (Program::get().form1())
            Program::get().startOver();
        main = start();
        g.snd_on = sounds;
        Form3* form3 = win();
        ASSERT_NE(form3, nullptr);
        for (QLabel* place : {form3->Gif89a1, form3->Gif89a2, form3->Gif89a3}) {
            ASSERT_NE(place->movie(), nullptr) << place->objectName().toStdString();
            EXPECT_EQ(place->movie()->state(), QMovie::Running);
        }
        EXPECT_EQ(playedFile(form3->Gif89a1), folder.filePath("couple_kiss.gif"));
        EXPECT_EQ(playedFile(form3->Gif89a3), folder.filePath("hearts.gif"));
        EXPECT_EQ(sound.played, sounds ? QStringList{"kiss.wav"} : QStringList{});
    }
}

TEST_F(WinScreenTest, ItsOkHandsTheMainWindowToTheTop20Table) {
    // No animations in the folder, and a bad one: the places stay empty, the window works.
    QFile bad(folder.filePath("hearts.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const std::function<void(Form3*)> closes[] = {
        [](Form3* w) { click(w->Command1); },
        [](Form3* w) { w->close(); },
        [](Form3* w) { QTest::keyClick(w, Qt::Key_Escape); },
    };
    for (const auto& close : closes) {
        if (Program::get().form1())
            Program::get().startOver();
        main = start("Bob");
        Form3* form3 = win();
        ASSERT_NE(form3, nullptr);
        EXPECT_EQ(form3->Gif89a1->movie(), nullptr);
        EXPECT_EQ(form3->Gif89a2->movie(), nullptr);
        EXPECT_EQ(form3->Gif89a3->movie(), nullptr);
        close(form3);
        settle();
        EXPECT_EQ(Program::get().find<Form3>(), nullptr);
        Form5* table = Program::get().find<Form5>();
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isVisible());
        EXPECT_FALSE(main->isFormEnabled());
        // Marked as new before the table loaded: the table took the record in, and saved it.
        EXPECT_TRUE(fileBytes("Scores").startsWith("Bob "));
        table->unload();
        settle();
    }
}

TEST_F(WinScreenTest, AComplaintOfTheSameMoveStaysBesideIt) {
    main = start();
    main->showPopup(Popup::Form10, std::nullopt);
    Form3* form3 = win();
    ASSERT_NE(form3, nullptr);
    ASSERT_NE(Program::get().find<Form10>(), nullptr);

    click(form3->Command1);
    Form10* bored = Program::get().find<Form10>();
    ASSERT_NE(bored, nullptr);
    ASSERT_NE(Program::get().find<Form5>(), nullptr);

    // Her points still go, but the game is won already; the table keeps the main window.
    click(bored->Command1);
    EXPECT_EQ(Program::get().find<Form10>(), nullptr);
    EXPECT_EQ(g.heartrate, 90);
    EXPECT_EQ(main->heart_rate->text(), "90");
    EXPECT_EQ(Program::get().find<Form3>(), nullptr);
    EXPECT_FALSE(main->isFormEnabled());
}
