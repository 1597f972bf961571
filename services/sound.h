// PlayWav's player: the WAV files of the sounds folder through Qt Multimedia.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QSoundEffect;

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Plays the file; a new sound cuts off the one still playing. waitForEnd holds the game
    // (windows take no input) until the sound has ended or the file's own length has passed,
    // and a file that cannot be played gives silence; otherwise it returns at once and a file
    // that cannot be played gives the desktop's bell.
    virtual void play(const QString& path, bool waitForEnd) = 0;

    static SoundOutput& current();
    // Tests replace the speakers with a recorder; nullptr puts the real ones back. Not owned.
    static void install(SoundOutput* output);
};

class QtSoundOutput final : public QObject, public SoundOutput {
    Q_OBJECT
  public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QString& path, bool waitForEnd) override;

  private:
    QSoundEffect* effect_ = nullptr;
};

// Where a PCM WAV file keeps its samples, as read from its header.
struct WavLayout {
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    quint32 byteRate = 0;
    qint64 dataOffset = 0;
    qint64 dataBytes = 0; // as the header says; a cut-short file holds fewer
};

// The layout of a PCM WAV file, or nothing when it is no WAV file we can read.
std::optional<WavLayout> readWavLayout(const QString& path);
// The length of a PCM WAV file in milliseconds, or -1 when it is no WAV file we can read.
int wavDurationMs(const QString& path);
