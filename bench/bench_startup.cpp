// Start-up to the first window mapped and the peak memory idle there, the game against a bare
// Qt window run in turn with it; and how long the first sound keeps its press waiting.
// Needs an X server without a window manager, e.g. xvfb-run -a -s "-screen 0 1024x768x24".
#include "sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int rounds = 21;

struct Run {
    double startMs = 0;
    double peakMb = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Peak resident memory of a running process, from the kernel's own count.
double peakMb(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Watches the root window for the next top-level window that is mapped.
class MapWatch {
  public:
    MapWatch() : x_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(x_))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x_);
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(x_); }
    bool ok() const { return ok_; }

    // True when a window was mapped before the deadline.
    bool waitForMap(Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped)
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_))
            free(event);
    }

  private:
    xcb_connection_t* x_;
    bool ok_ = false;
};

// Starts the program in a folder of its own, times it to its first window, lets it idle, and
// ends it.
std::optional<Run> runOnce(MapWatch& watch, const char* program, const QString& folder) {
    watch.drain();
    const Clock::time_point begun = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(QFile::encodeName(folder).constData()) != 0)
            _exit(126);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<Run> run;
    if (watch.waitForMap(begun + std::chrono::seconds(10))) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        QThread::msleep(700); // idle at the first window
        run = Run{ms, peakMb(pid)};
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return run;
}

int compareStartUp() {
    MapWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "no X server: run under xvfb-run -a -s \"-screen 0 1024x768x24\"\n");
        return 1;
    }
    const QTemporaryDir folder;
    std::vector<double> gameMs, bareMs, gameMb, bareMb;
    for (int round = 0; round < rounds; ++round) {
        // Interleaved, and each goes first every other round.
        for (int turn = 0; turn < 2; ++turn) {
            const bool game = (round + turn) % 2 == 0;
            const std::optional<Run> run =
                runOnce(watch, game ? SWOON_GAME_EXE : SWOON_BARE_EXE, folder.path());
            if (!run) {
                std::fprintf(stderr, "%s showed no window\n",
                             game ? "the game" : "the bare window");
                return 1;
            }
            (game ? gameMs : bareMs).push_back(run->startMs);
            (game ? gameMb : bareMb).push_back(run->peakMb);
        }
    }
    std::printf("start to the first window mapped (median of %d): game %.1f ms, bare %.1f ms, "
                "ratio %.2f\n",
                rounds, median(gameMs), median(bareMs), median(gameMs) / median(bareMs));
    std::printf("peak memory idle at the first window: game %.1f MB, bare %.1f MB, ratio %.2f\n",
                median(gameMb), median(bareMb), median(gameMb) / median(bareMb));
    return 0;
}

// In a fresh process with a window shown: how long the first and a later sound hold the call.
int firstSound(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QFileInfo(QStringLiteral(SWOON_GAME_EXE)).path());
    QWidget window;
    window.show();
    QTimer::singleShot(200, &app, [] {
        const QString sound = QStringLiteral(SWOON_TEST_ASSETS_DIR "/sounds/phonet.wav");
        QElapsedTimer clock;
        clock.start();
        SoundOutput::current().play(sound, false);
        const double first = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QThread::msleep(300);
        QCoreApplication::processEvents();
        clock.restart();
        SoundOutput::current().play(sound, false);
        const double later = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        std::printf("%.3f %.3f\n", first, later);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

int compareSounds(const char* self) {
    std::vector<double> first, later;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {QStringLiteral("--first-sound")});
        double a = 0, b = 0;
        if (!child.waitForFinished(20000) ||
            std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &a, &b) != 2) {
            std::fprintf(stderr, "the sound run failed\n");
            return 1;
        }
        first.push_back(a);
        later.push_back(b);
    }
    std::printf("a sound asked for, to the call returning (median of %d): first %.2f ms, later "
                "%.2f ms; a frame is 16.7 ms\n",
                rounds, median(first), median(later));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--first-sound")
        return firstSound(argc, argv);
    const int started = compareStartUp();
    return started != 0 ? started : compareSounds(argv[0]);
}
