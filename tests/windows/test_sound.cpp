// The real speakers: made ready when the game is idle, files that cannot play, the sound that
// holds the game, the game without its modules, the menu switch.
#include "window_harness.h"

#include "deadline.h"
#include "file_bytes.h"

#include "cat_popup.h"
#include "web_page.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <functional>

namespace {
// A PCM WAV of silence, mono 16-bit at 8000 Hz.
void writeWav(const QString& path, int milliseconds) {
    const quint32 rate = 8000, bytes = rate * 2 * static_cast<quint32>(milliseconds) / 1000;
    QByteArray wav("RIFF");
    auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    u32(36 + bytes);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(bytes);
    wav.append(QByteArray(static_cast<int>(bytes), '\0'));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// What ran while one call to the speakers held the game: a timer due at once, one due halfway
// through the sound, and a watchdog long after its end that cuts a hold that never ends.
struct Hold {
    bool atOnce = false, halfway = false, watchdog = false;
};

Hold holdOf(const std::function<void()>& play, int lengthMs) {
    Hold hold;
    bool inside = true;
    QObject context;
    QTimer::singleShot(0, &context, [&] { hold.atOnce = inside; });
    QTimer::singleShot(lengthMs / 2, &context, [&] { hold.halfway = inside; });
    QTimer::singleShot(lengthMs * 20, &context, [&] {
        hold.watchdog = inside;
        if (inside)
            QCoreApplication::exit(); // leaves the held loop, so the test fails and goes on
    });
    play();
    inside = false;
    return hold;
}
} // namespace

using Speakers = WindowTest;

TEST_F(Speakers, ReadsTheLengthOfAWavAndRefusesWhatIsNone) {
    writeWav("short.wav", 250);
    EXPECT_EQ(wavDurationMs("short.wav"), 250);
    QFile junk("junk.wav");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("RIFF\x10\0\0\0WAVEdata");
    junk.close();
    EXPECT_EQ(wavDurationMs("junk.wav"), -1);
    EXPECT_EQ(wavDurationMs("missing.wav"), -1);
    // A pipe in a sound's place is no sound, and does not wait for a writer.
    putPipe("pipe.wav");
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(5, [] { return wavDurationMs("pipe.wav") == -1; }));
}

TEST_F(Speakers, NeitherAMissingFileNorAMissingDeviceHoldsTheGame) {
    // Whatever the machine's audio (here there may be none), the held sound comes back at the
    // latest when the file's own length has passed; the others and a missing file at once.
    writeWav("cat.wav", 400);
    const QString cat = QDir(work.path()).filePath("cat.wav");
    const QString absent = QDir(work.path()).filePath("absent.wav");
    SoundOutput::install(nullptr);
    SoundOutput& speakers = SoundOutput::current(); // the sound module's
    speakers.prepare();                             // as once the main window is idle
    struct Case {
        const char* what;
        QString path;
        bool waitForEnd;
        bool holds;
    };
    const Case cases[] = {
        {"the held sound", cat, true, true},
        {"a missing held sound", absent, true, false},
        {"a missing sound", absent, false, false},
        {"a sound", cat, false, false},
        {"a sound cut off by the next", cat, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Hold hold = holdOf([&] { speakers.play(c.path, c.waitForEnd); }, 400);
        EXPECT_EQ(hold.atOnce, c.holds);
        EXPECT_EQ(hold.halfway, c.holds);
        EXPECT_FALSE(hold.watchdog);
        settle();
    }
}

TEST_F(Speakers, AreMadeReadyOnceTheMainWindowIsIdleAndASoundBeforeThatStillPlays) {
    Form2* form2 = openSetup();
    dice->push(1);
    dice->push(1);
    dice->push(1);
    form2->name_txt->setText(QStringLiteral("Bob"));
    QTest::mouseClick(form2->Command1, Qt::LeftButton); // START; nothing painted yet
    Form1* main = Program::get().form1();
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(main->Command[2], Qt::LeftButton); // Call Her at once
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("phonet.wav")});
    EXPECT_EQ(sound.prepared, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return sound.prepared > 0; }, 2000));
    settle();
    EXPECT_EQ(sound.prepared, 1);
}

TEST_F(Speakers, TheCatHoldsTheGameAndAClickMeanwhileIsNotCarriedOut) {
    ASSERT_TRUE(QDir(work.path()).mkpath("sounds"));
    writeWav("sounds/cat.wav", 400);
    shell.folder = work.path();
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    state().heartrate = 30; // she accepts a date
    click(main->Command[2]);
    click(main->ask_out_cmd);
    ASSERT_TRUE(main->Command[3]->isEnabled());
    SoundOutput::install(nullptr); // the real speakers

    dice->push(1); // no money found
    dice->push(3); // the cat
    const i16 moves = main->game().m.moves;
    bool catOpenAtTheClick = true;
    const Hold hold = holdOf(
        [&] {
            QObject context;
            QTimer::singleShot(200, &context, [&] {
                catOpenAtTheClick = Program::get().find<Form4>() != nullptr;
                dice->push(1);
                QTest::mouseClick(main->Command[1], Qt::LeftButton); // Buy A Gift
            });
            QTest::mouseClick(main->Command[3], Qt::LeftButton);
        },
        400);
    settle();
    EXPECT_TRUE(hold.halfway);
    EXPECT_FALSE(hold.watchdog);
    EXPECT_FALSE(catOpenAtTheClick); // her pop-up opens after the sound
    EXPECT_NE(Program::get().find<Form4>(), nullptr);
    EXPECT_EQ(main->Frame1->title(), "Places to Go");
    EXPECT_EQ(main->game().m.moves, moves + 1);
}

// Where the modules cannot be found, the game goes on as on a desktop without a sound device
// and without a browser: nothing holds it, and the page is reported as finding no browser.
TEST_F(Speakers, WithoutTheModulesNothingHoldsTheGameAndNoBrowserIsFound) {
    writeWav("cat.wav", 400);
    const QString cat = QDir(work.path()).filePath("cat.wav");
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({work.path()});
    SoundOutput::install(nullptr);
    for (const bool waitForEnd : {true, false}) {
        SCOPED_TRACE(waitForEnd ? "the held sound" : "a sound");
        const Hold hold = holdOf([&] { SoundOutput::current().play(cat, waitForEnd); }, 400);
        EXPECT_FALSE(hold.atOnce);
        EXPECT_FALSE(hold.watchdog);
    }
    OpenWebPage(QStringLiteral("swooncraft-faq.html"), nullptr);
    QCoreApplication::setLibraryPaths(paths);
    ASSERT_EQ(shell.messages.size(), 1);
    EXPECT_EQ(shell.messages[0].title, "Browser Not Found");
    EXPECT_EQ(shell.messages[0].text, "Could not your Browser");
}

TEST_F(Speakers, TheSoundsMenuSwitchesSoundsOffAndBackOn) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->sndenable->isChecked());
    main->sndenable->trigger();
    EXPECT_FALSE(main->sndenable->isChecked());
    EXPECT_FALSE(state().snd_on);
    sound.played.clear();
    click(main->Command[2]); // a call plays its ring only with sounds on
    EXPECT_TRUE(sound.played.isEmpty());
    main->sndenable->trigger();
    EXPECT_TRUE(main->sndenable->isChecked());
    EXPECT_TRUE(state().snd_on);
}
