// The real speakers: files that cannot play, the sound that holds the game, the menu switch.
#include "window_harness.h"

#include <QAction>
#include <QFile>
#include <QToolButton>
#include <QtEndian>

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
}

TEST_F(Speakers, NeitherAMissingFileNorAMissingDeviceHoldsTheGame) {
    // Whatever the machine's audio, each call comes back: the held sound at the latest when
    // the file's own length has passed.
    writeWav("cat.wav", 300);
    QtSoundOutput speakers;
    speakers.play(QDir(work.path()).filePath("cat.wav"), true);
    speakers.play(QDir(work.path()).filePath("absent.wav"), true);
    speakers.play(QDir(work.path()).filePath("absent.wav"), false);
    speakers.play(QDir(work.path()).filePath("cat.wav"), false);
    speakers.play(QDir(work.path()).filePath("cat.wav"), false); // cuts the last one off
    SUCCEED();
}

TEST_F(Speakers, TheSoundsMenuSwitchesSoundsOffAndBackOn) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->sndenable->isChecked());
    main->sndenable->trigger();
    EXPECT_FALSE(main->sndenable->isChecked());
    EXPECT_FALSE(Program::get().g.snd_on);
    sound.played.clear();
    click(main->Command[2]); // a call plays its ring only with sounds on
    EXPECT_TRUE(sound.played.isEmpty());
    main->sndenable->trigger();
    EXPECT_TRUE(main->sndenable->isChecked());
    EXPECT_TRUE(Program::get().g.snd_on);
}
