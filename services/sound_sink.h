// The audio sink that plays the sounds, on a thread of its own: each sound opens a stream of the
// sound server and waits for it, and the windows need not wait with it.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QThread>
#include <atomic>

class SoundSink final : public QObject {
    Q_OBJECT
  public:
    SoundSink();
    ~SoundSink() override;
    SoundSink(const SoundSink&) = delete;
    SoundSink& operator=(const SoundSink&) = delete;

    // Each returns at once; the sink's thread carries them out in the order asked.
    // Plays the samples, cutting off the sound still playing; returns the sound's number.
    int start(const QByteArray& samples, const QAudioFormat& format);
    void stop();
    // Ends the sink, then its thread; nothing plays after.
    void end();

    // Whether the sound of that number has handed every sample to the sound server, which may
    // still be playing the last of them.
    bool played(int sound) const { return played_ >= sound; }

  signals:
    void soundPlayed(int sound);

  private:
    class Player;
    void markPlayed(int sound); // on the sink's thread
    QThread thread_;
    Player* player_;
    int sounds_ = 0;
    std::atomic<int> played_ = 0;
};
