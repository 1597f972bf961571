// Sound through QSoundEffect, with the bell or silence in place of a file that cannot play.
#include "qt_sound_output.h"

#include <QApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
// While it lives, the windows take no input, also none sent to them past the window system.
class InputHold final : public QObject {
  public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->isInputEvent(); }
};
} // namespace

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default; // the effect is a child

void QtSoundOutput::play(const QString& path, bool waitForEnd) {
    // A new sound cuts off the one still playing.
    if (effect_) {
        effect_->stop();
        effect_->deleteLater();
        effect_ = nullptr;
    }
    const int duration = wavDurationMs(path);
    if (duration < 0) {
        if (!waitForEnd)
            QApplication::beep();
        return;
    }
    effect_ = new QSoundEffect(this);
    QSoundEffect* effect = effect_;
    if (!waitForEnd) {
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Error)
                QApplication::beep();
        });
    }
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
    if (!waitForEnd)
        return;

    // Held until the sound has ended or its own length has passed, whichever comes first, so
    // that no missing audio device can hang the game; the windows take no input meanwhile.
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(effect, &QSoundEffect::playingChanged, &wait, [effect, &wait] {
        if (!effect->isPlaying())
            wait.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &wait, [effect, &wait] {
        if (effect->status() == QSoundEffect::Error)
            wait.quit();
    });
    deadline.start(duration + 50);
    const InputHold noInput;
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}
