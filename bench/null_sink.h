// A sound server of the benchmark's own, playing into a null sink: the game's real speakers at
// work on a machine without any, and no other program's sound server touched.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

class NullSink {
  public:
    // Starts the server and points this process and its children at it.
    NullSink() {
        const QString socket = folder_.filePath(QStringLiteral("native"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        server_.setProcessEnvironment(env);
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
             QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=bench"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        QElapsedTimer clock;
        clock.start();
        while (server_.state() != QProcess::NotRunning && !QFileInfo::exists(socket) &&
               clock.elapsed() < 5000)
            QThread::msleep(20);
        if (!QFileInfo::exists(socket)) {
            std::fprintf(stderr, "no sound server (pulseaudio): the sounds play into nothing\n");
            return;
        }
        QThread::msleep(100); // the server takes its first client a moment after the socket
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        running_ = true;
    }
    ~NullSink() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(3000))
            server_.kill();
        server_.waitForFinished(1000);
    }
    NullSink(const NullSink&) = delete;
    NullSink& operator=(const NullSink&) = delete;

    bool running() const { return running_; }

  private:
    QTemporaryDir folder_;
    QProcess server_;
    bool running_ = false;
};
