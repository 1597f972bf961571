// PlayWav's player: the speakers, opened at the first sound as a module beside the program.
#pragma once

#include "wav_layout.h"

#include <QObject>
#include <QString>

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Plays the file; a new sound cuts off the one still playing. waitForEnd holds the game
    // (windows take no input) until the sound has ended or the file's own length has passed,
    // and a file that cannot be played gives silence; otherwise it returns at once and a file
    // that cannot be played gives the desktop's bell.
    virtual void play(const QString& path, bool waitForEnd) = 0;
    // Makes the audio device ready, so that the first sound need not wait for it. A sound
    // played before works all the same.
    virtual void prepare() {}

    // The speakers of the sound module, opened at the first call; without the module every
    // sound is one that cannot play.
    static SoundOutput& current();
    // Tests replace the speakers with a recorder; nullptr puts the real ones back, looked for
    // afresh. Not owned.
    static void install(SoundOutput* output);
};

#define SoundOutput_iid "org.swooncraft.SoundOutput/2"
Q_DECLARE_INTERFACE(SoundOutput, SoundOutput_iid)

// The file name of the sound module, without the platform's prefix and suffix.
inline QString soundModuleName() {
    return QStringLiteral("swooncraft_sound");
}
