// Start-up to the first window mapped and the peak memory idle there, the game against a bare
// Qt window run in turn with it; and how long the first press holds each, the game's being the
// first sound.
// Needs an X server without a window manager, e.g. xvfb-run -a -s "-screen 0 1024x768x24".
#include "null_sink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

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
        root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        damageEvent_ = damage->first_event;
        std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
        xcb_flush(x_);
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(x_); }
    bool ok() const { return ok_; }

    // The window mapped before the deadline, or none.
    xcb_window_t waitForMap(Clock::time_point deadline) {
        return waitFor(deadline, [](const xcb_generic_event_t* event) -> xcb_window_t {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                return XCB_WINDOW_NONE;
            return reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
        });
    }

    // A click at a point of a window, through the server's test extension, as a player's.
    void click(xcb_window_t window, int x, int y) {
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            x_,
            xcb_translate_coordinates(x_, window, root_, static_cast<int16_t>(x),
                                      static_cast<int16_t>(y)),
            nullptr);
        if (!at)
            return;
        xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, at->dst_x, at->dst_y,
                            0);
        xcb_test_fake_input(x_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(x_);
        free(at);
    }

    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_))
            free(event);
    }

    // Watches what the window gets painted with; paintings are counted from here on.
    void watchPaints(xcb_window_t window) {
        damage_ = xcb_generate_id(x_);
        xcb_damage_create(x_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(x_);
    }

    // The last painting that reached the server before a pause of 100 ms, or none.
    std::optional<Clock::time_point> lastPaint(Clock::time_point deadline) {
        std::optional<Clock::time_point> last;
        const auto painted = [this](const xcb_generic_event_t* event) -> xcb_window_t {
            const bool damage = (event->response_type & 0x7f) == damageEvent_ + XCB_DAMAGE_NOTIFY;
            return damage ? xcb_window_t{1} : xcb_window_t{XCB_WINDOW_NONE};
        };
        while (Clock::now() < deadline) {
            const Clock::time_point pause = Clock::now() + std::chrono::milliseconds(100);
            if (waitFor(std::min(pause, deadline), painted) == XCB_WINDOW_NONE)
                break;
            last = Clock::now();
        }
        xcb_damage_destroy(x_, damage_);
        xcb_flush(x_);
        return last;
    }

  private:
    template <class Match> xcb_window_t waitFor(Clock::time_point deadline, Match match) {
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
                const xcb_window_t found = match(event);
                free(event);
                if (found != XCB_WINDOW_NONE)
                    return found;
            }
            pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
            poll(&fd, 1, 1);
        }
        return XCB_WINDOW_NONE;
    }
    xcb_connection_t* x_;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_damage_damage_t damage_ = 0;
    bool ok_ = false;
};

// Starts the program in a folder of its own, quiet.
pid_t start(const char* program, const QString& folder) {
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
    return pid;
}

void end(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Times the program to its first window, lets it idle, and ends it.
std::optional<Run> runOnce(MapWatch& watch, const char* program, const QString& folder) {
    watch.drain();
    const Clock::time_point begun = Clock::now();
    const pid_t pid = start(program, folder);
    std::optional<Run> run;
    if (watch.waitForMap(begun + std::chrono::seconds(10)) != XCB_WINDOW_NONE) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        QThread::msleep(700); // idle at the first window
        run = Run{ms, peakMb(pid)};
    }
    end(pid);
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

// Where the first press lands, in the first window's own pixels: the game's START on the
// set-up window, then its Call Her, which plays the first sound; the bare window's button.
constexpr int startAt[] = {355, 426};
constexpr int callHerAt[] = {52, 63};
constexpr int bareButtonAt[] = {100, 80};

// The first press of a fresh run, a player's pause after its window came up: from the click
// to the last repaint it brought reaching the server, the main thread's hold and then some.
std::optional<double> firstPress(MapWatch& watch, bool game, const QString& folder) {
    watch.drain();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    const pid_t pid = start(game ? SWOON_GAME_EXE : SWOON_BARE_EXE, folder);
    xcb_window_t window = watch.waitForMap(deadline);
    if (game && window != XCB_WINDOW_NONE) {
        QThread::msleep(300);
        watch.click(window, startAt[0], startAt[1]);
        window = watch.waitForMap(deadline);
    }
    std::optional<double> held;
    if (window != XCB_WINDOW_NONE) {
        QThread::msleep(500);
        watch.drain();
        watch.watchPaints(window);
        const Clock::time_point clicked = Clock::now();
        const int* at = game ? callHerAt : bareButtonAt;
        watch.click(window, at[0], at[1]);
        if (const std::optional<Clock::time_point> painted = watch.lastPaint(deadline))
            held = std::chrono::duration<double, std::milli>(*painted - clicked).count();
    }
    end(pid);
    return held;
}

// The game's folder as a returning player leaves it: a name to offer, the guide not shown.
void returningPlayer(const QString& folder) {
    QFile last(folder + QStringLiteral("/last"));
    if (last.open(QIODevice::WriteOnly))
        last.write(QByteArray("Bob").leftJustified(20, ' '));
    QFile guide(folder + QStringLiteral("/tuteshow"));
    if (guide.open(QIODevice::WriteOnly))
        guide.write(QByteArray(2, '\0'));
}

int compareFirstPresses() {
    MapWatch watch;
    const QTemporaryDir folder;
    returningPlayer(folder.path());
    std::vector<double> held[2];
    for (int round = 0; round < rounds; ++round)
        for (const bool game : {true, false}) {
            const std::optional<double> ms = firstPress(watch, game, folder.path());
            if (!ms) {
                std::fprintf(stderr, "%s took no first press\n",
                             game ? "the game" : "the bare window");
                return 1;
            }
            held[game ? 0 : 1].push_back(*ms);
        }
    std::printf("the first press, click to its last repaint on the server (median / max of %d): "
                "game's Call Her, the first sound, %.2f / %.2f ms; bare button %.2f / %.2f ms; a "
                "frame is 16.7 ms\n",
                rounds, median(held[0]), *std::max_element(held[0].begin(), held[0].end()),
                median(held[1]), *std::max_element(held[1].begin(), held[1].end()));
    return 0;
}

} // namespace

int main() {
    // The game's speakers play into a sink of the benchmark's own, as on a desktop with sound.
    const NullSink speakers;
    const int started = compareStartUp();
    return started != 0 ? started : compareFirstPresses();
}
