// The sound module: the WAV files of the sounds folder through Qt Multimedia.
#pragma once

#include "sound.h"

#include <QObject>

class QSoundEffect;

class QtSoundOutput final : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundOutput_iid)
    Q_INTERFACES(SoundOutput)
  public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QString& path, bool waitForEnd) override;

  private:
    QSoundEffect* effect_ = nullptr;
};
