// Sound through QSoundEffect, with the bell or silence in place of a file that cannot play.
#include "sound.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <memory>

namespace {
SoundOutput* installed = nullptr;

quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

// While it lives, the windows take no input, also none sent to them past the window system.
class InputHold final : public QObject {
  public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->isInputEvent(); }
};
} // namespace

SoundOutput& SoundOutput::current() {
    if (installed)
        return *installed;
    // Owned by the application, so that the player goes before Qt Multimedia does.
    static QPointer<QtSoundOutput> speakers;
    if (!speakers) {
        speakers = new QtSoundOutput();
        speakers->setParent(QCoreApplication::instance());
    }
    return *speakers;
}

void SoundOutput::install(SoundOutput* output) {
    installed = output;
}

std::optional<WavLayout> readWavLayout(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    // Walk the chunks up to the data chunk; a damaged header ends the walk.
    for (int guard = 0; guard < 64; ++guard) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = le32(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(qMin<quint32>(size, 64));
            if (fmt.size() < 16 || le16(fmt.constData()) != 1)
                return std::nullopt;
            layout.channels = le16(fmt.constData() + 2);
            layout.sampleRate = static_cast<int>(le32(fmt.constData() + 4));
            layout.byteRate = le32(fmt.constData() + 8);
            layout.bitsPerSample = le16(fmt.constData() + 14);
            if (size > 64 && !file.seek(file.pos() + (size - 64)))
                return std::nullopt;
        } else if (chunk.startsWith("data")) {
            if (layout.byteRate == 0)
                return std::nullopt;
            layout.dataOffset = file.pos();
            layout.dataBytes = size;
            return layout;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return std::nullopt;
        }
        if (file.pos() >= file.size())
            return std::nullopt;
    }
    return std::nullopt;
}

int wavDurationMs(const QString& path) {
    const std::optional<WavLayout> layout = readWavLayout(path);
    if (!layout)
        return -1;
    const qint64 available = QFileInfo(path).size() - layout->dataOffset;
    const qint64 bytes = qMin(layout->dataBytes, available);
    return static_cast<int>(bytes * 1000 / layout->byteRate);
}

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
