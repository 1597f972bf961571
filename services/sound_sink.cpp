// The sounds' audio sink on its own thread.
#include "sound_sink.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

// Lives on the sink's thread, and so does its sink.
class SoundSink::Player final : public QObject {
  public:
    explicit Player(SoundSink& owner) : owner_(owner) {}

    void start(const QByteArray& samples, const QAudioFormat& format, int sound) {
        // One sink serves every sound of one format; another format needs a sink of its own.
        // The old one goes once the thread's loop is back, since going it runs the loop.
        if (sink_ && sink_->format() != format) {
            sink_->stop();
            sink_->deleteLater();
            sink_ = nullptr;
        }
        if (!sink_) {
            // Without an audio device the sink stops at once, in silence.
            sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
            buffer_ = new QBuffer(sink_);
            connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
                if (state == QAudio::IdleState) // every sample handed to the server
                    owner_.markPlayed(sound_);
            });
        }
        buffer_->close();
        buffer_->setData(samples);
        buffer_->open(QIODevice::ReadOnly);
        // The sink watches the buffer anew at each start and never lets go of the old watch:
        // left alone, every sound would leave one more connection behind for the rest of the run.
        QObject::disconnect(buffer_, &QIODevice::readyRead, nullptr, nullptr);
        sink_->start(buffer_); // restarting cuts off the sound still playing
        sound_ = sound;
    }
    void stop() {
        if (sink_)
            sink_->stop();
    }
    void end() {
        delete sink_;
        sink_ = nullptr;
        buffer_ = nullptr;
    }

  private:
    SoundSink& owner_;
    QAudioSink* sink_ = nullptr;
    QBuffer* buffer_ = nullptr; // the samples, a child of the sink
    int sound_ = 0;
};

SoundSink::SoundSink() : player_(new Player(*this)) {
    // The sound server's devices are looked up here first, so that they belong to this thread.
    static_cast<void>(QMediaDevices::defaultAudioOutput());
    player_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("sounds"));
    thread_.start();
}

SoundSink::~SoundSink() {
    end();
    delete player_;
}

int SoundSink::start(const QByteArray& samples, const QAudioFormat& format) {
    const int sound = ++sounds_;
    QMetaObject::invokeMethod(
        player_, [this, samples, format, sound] { player_->start(samples, format, sound); },
        Qt::QueuedConnection);
    return sound;
}

void SoundSink::stop() {
    QMetaObject::invokeMethod(
        player_, [this] { player_->stop(); }, Qt::QueuedConnection);
}

void SoundSink::end() {
    if (!thread_.isRunning())
        return;
    QMetaObject::invokeMethod(
        player_, [this] { player_->end(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void SoundSink::markPlayed(int sound) {
    played_ = sound;
    emit soundPlayed(sound);
}
