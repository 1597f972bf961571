// The sound module: the WAV files of the sounds folder through Qt Multimedia's audio output.
#pragma once

#include "sound.h"
#include "sound_sink.h"

#include <QObject>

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
    void waitUntilEnded(int sound, int durationMs);

    SoundSink sink_;
    bool prepared_ = false;
};
