// The speakers in use: a test's recorder, the sound module's, or the bell where there are none.
#include "sound.h"

#include "modules.h"

#include <QApplication>

namespace {
SoundOutput* installed = nullptr;
// The module's speakers once opened: looking for the module again would cost every sound a
// search of the library paths.
SoundOutput* opened = nullptr;

// What is heard when the sound module cannot be opened: as of a file that cannot play.
class NoSpeakers final : public SoundOutput {
  public:
    void play(const QString&, bool waitForEnd) override {
        if (!waitForEnd)
            QApplication::beep();
    }
};
NoSpeakers noSpeakers;
} // namespace

SoundOutput& SoundOutput::current() {
    if (installed)
        return *installed;
    if (!opened)
        opened = openModule<SoundOutput>(soundModuleName());
    return opened ? *opened : noSpeakers;
}

void SoundOutput::install(SoundOutput* output) {
    installed = output;
    opened = nullptr;
}
