// The sound module: the WAV files of the sounds folder through Qt Multimedia's audio output.
#pragma once

#include "sound.h"

#include <QObject>

class QAudioFormat;
class QAudioSink;
class QBuffer;

class QtSoundOutput final : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutput_iid)
    Q_INTERFACES(SoundOutput)
  public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void prepare() override;
    void play(const QString& path, bool waitForEnd) override;

  private:
    static QtSoundOutput* live;
    void endSink();
    void stop();
    void start(const QByteArray& samples, const QAudioFormat& format);
    void waitUntilEnded(QAudioSink* sink, int durationMs);

    QAudioSink* sink_ = nullptr; // the sound playing
    QBuffer* buffer_ = nullptr;  // its samples, a child of the sink
    bool prepared_ = false;
};
