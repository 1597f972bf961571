// Sound through an audio sink fed with the file's samples, with the bell or silence in place of
// a file that cannot play. The samples are read here, not by QSoundEffect, whose loader starts
// Qt Network's machinery for a local file.
#include "qt_sound_output.h"

#include "regular_file.h"

#include <QApplication>
#include <QAudioFormat>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <optional>

namespace {
// While it lives, the windows take no input, also none sent to them past the window system.
class InputHold final : public QObject {
  public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->isInputEvent(); }
};

std::optional<QAudioFormat> formatOf(const WavLayout& layout) {
    QAudioFormat format;
    switch (layout.bitsPerSample) {
    case 8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case 16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case 32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    default:
        return std::nullopt;
    }
    format.setChannelCount(layout.channels);
    format.setSampleRate(layout.sampleRate);
    if (!format.isValid())
        return std::nullopt;
    return format;
}

// The samples of a PCM WAV file, as many as it holds; nothing when there are none to play.
std::optional<QByteArray> samplesOf(const QString& path, const WavLayout& layout) {
    QFile file(path);
    if (openRegularFile(file, QIODevice::ReadOnly) != Found::File || !file.seek(layout.dataOffset))
        return std::nullopt;
    QByteArray samples = file.read(layout.dataBytes);
    // Only whole frames: the sound server refuses a part of one, and its stream then hangs.
    const qsizetype frame = qsizetype(layout.channels) * (layout.bitsPerSample / 8);
    if (frame > 0)
        samples.chop(samples.size() % frame);
    if (samples.isEmpty())
        return std::nullopt;
    return samples;
}
} // namespace

QtSoundOutput* QtSoundOutput::live = nullptr;

QtSoundOutput::QtSoundOutput() {
    live = this;
    // The sink ends with the application. Left to the program's exit, it met the sound
    // server's thread still at work on its stream, and the program aborted as it ended.
    qAddPostRoutine([] {
        if (live)
            live->sink_.end();
    });
}

QtSoundOutput::~QtSoundOutput() {
    live = nullptr;
}

void QtSoundOutput::prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    // The first connection to the sound server and its first stream cost the most; a moment of
    // silence in the game's own format opens both.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(22050);
    sink_.start(QByteArray(format.bytesForDuration(10000), '\0'), format);
}

void QtSoundOutput::play(const QString& path, bool waitForEnd) {
    prepared_ = true; // this sound opens the device, if nothing has yet
    const std::optional<WavLayout> layout = readWavLayout(path);
    const std::optional<QAudioFormat> format = layout ? formatOf(*layout) : std::nullopt;
    const std::optional<QByteArray> samples = format ? samplesOf(path, *layout) : std::nullopt;
    if (!samples) {
        sink_.stop(); // a new sound cuts off the one still playing
        if (!waitForEnd)
            QApplication::beep();
        return;
    }
    const int sound = sink_.start(*samples, *format);
    if (waitForEnd)
        waitUntilEnded(sound, static_cast<int>(samples->size() * 1000 / layout->byteRate));
}

// Held for the sound's own length, then until it has ended, at the latest a moment later, so
// that no missing audio device can hang the game, and none cuts the pause short either: an idle
// sink only says that every sample has gone to the sound server, which may still be playing
// them. The windows take no input meanwhile.
void QtSoundOutput::waitUntilEnded(int sound, int durationMs) {
    QEventLoop wait;
    bool lengthPassed = false;
    QTimer length;
    length.setSingleShot(true);
    QObject::connect(&length, &QTimer::timeout, &wait, [&] {
        lengthPassed = true;
        if (sink_.played(sound))
            wait.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&sink_, &SoundSink::soundPlayed, &wait, [&](int played) {
        if (played >= sound && lengthPassed)
            wait.quit();
    });
    length.start(durationMs);
    deadline.start(durationMs + 50);
    const InputHold noInput;
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
