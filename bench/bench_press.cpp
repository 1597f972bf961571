// How long a press takes to reach the screen, the first sound's press, and how much memory a
// long game keeps, in the main window and in a bare window beside it (a button setting a label,
// a button opening a dialog), with the real speakers playing into a null sink: offscreen, then,
// when DISPLAY names an X server without a window manager, on it with clicks sent through it.
#include "guide_window.h"
#include "main_window.h"
#include "null_sink.h"
#include "process.h"
#include "program.h"
#include "resources.h"
#include "setup_window.h"
#include "shell.h"
#include "sound.h"
#include "x_mouse.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int longGame = 1500;
constexpr int freshRuns = 15;

class QuietShell final : public Shell {
  public:
    void messageBox(QWidget*, const QString&, const QString&, MessageIcon) override {}
    QSize desktopSize() const override { return {1024, 768}; }
    QString programFolder() const override { return QStringLiteral(SWOON_BENCH_ASSETS_DIR); }
};

// Everything that a press has put on the screen: the posted repaints, painted and flushed.
void flushed() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // What the running game's event loop deletes once back at it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The game idle for a while, as between a player's presses.
void idle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Press {
    double ms = 0;    // from the press to its repaint flushed
    double cpuMs = 0; // the main thread's CPU meanwhile
    bool popup = false;
};

// On an X server the clicks go through it, as a player's do; offscreen, straight to the widget.
XMouse* xMouse = nullptr;

Press timedPress(QWidget* button) {
    Press press;
    const double cpu = threadCpuMs();
    QElapsedTimer clock;
    clock.start();
    if (xMouse) {
        xMouse->click(button, button->rect().center());
        press.ms = xMouse->settled(clock);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
        flushed();
        press.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    press.cpuMs = threadCpuMs() - cpu;
    return press;
}

// Where the windows stand on an X server without a window manager: apart, so that no click
// meant for one lands on another.
const QPoint bareAt(1100, 40);
const QPoint bareDialogAt(1100, 500);

// A menu, a label and a button that sets it, and a button that opens a dialog.
class BareWindow {
  public:
    BareWindow() {
        window_.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
        auto* client = new QWidget(&window_);
        auto* layout = new QVBoxLayout(client);
        label_ = new QLabel(QStringLiteral("Pressed 0"), client);
        button_ = new QPushButton(QStringLiteral("Press"), client);
        opener_ = new QPushButton(QStringLiteral("Dialog"), client);
        layout->addWidget(label_);
        layout->addWidget(button_);
        layout->addWidget(opener_);
        window_.setCentralWidget(client);
        window_.move(bareAt);
        QObject::connect(button_, &QPushButton::clicked, label_,
                         [this] { label_->setText(QStringLiteral("Pressed %1").arg(++presses_)); });
        QObject::connect(opener_, &QPushButton::clicked, &window_, [this] { openDialog(); });
        window_.show();
        flushed();
        if (xMouse)
            idle(200);
    }
    Press press() { return timedPress(button_); }
    // A dialog opened, timed; then put away, untimed.
    Press pressDialog() {
        Press press = timedPress(opener_);
        press.popup = true;
        if (dialog_)
            QTest::mouseClick(dialog_->findChild<QPushButton*>(), Qt::LeftButton);
        flushed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return press;
    }

  private:
    void openDialog() {
        dialog_ = new QDialog(nullptr);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(dialog_);
        layout->addWidget(new QLabel(QStringLiteral("A dialog"), dialog_));
        auto* ok = new QPushButton(QStringLiteral("OK"), dialog_);
        QObject::connect(ok, &QPushButton::clicked, dialog_, &QDialog::close);
        layout->addWidget(ok);
        dialog_->move(bareDialogAt);
        dialog_->show();
    }

    QMainWindow window_;
    QLabel* label_ = nullptr;
    QPushButton* button_ = nullptr;
    QPushButton* opener_ = nullptr;
    QDialog* dialog_ = nullptr;
    int presses_ = 0;
};

// The game, started from the set-up window, played by a script that goes round the five
// actions; a pop-up is put away and an ended game played again, as a player would.
class ScriptedGame {
  public:
    explicit ScriptedGame(bool waitForIdle = true) {
        Shell::install(&shell_);
        Form2* form2 = Program::get().loadForm2();
        form2->show();
        flushed();
        form2->name_txt->setText(QStringLiteral("Bob"));
        QTest::mouseClick(form2->Command1, Qt::LeftButton);
        if (waitForIdle)
            flushed();
        if (xMouse)
            idle(200); // the main window mapped and shown by the server
    }
    ~ScriptedGame() {
        Program::get().reset();
        Shell::install(nullptr);
    }

    Press callHer() { return timedPress(Program::get().form1()->Command[2]); }

    // One press of an action button or of the execute button, timed to the screen.
    Press press() {
        Form1* main = Program::get().form1();
        handBack(main);
        const int action = step_ / 2 % 4;
        const bool execute = step_ % 2 == 1;
        ++step_;
        QWidget* button = main->Command[static_cast<std::size_t>(actionButton[action])];
        if (execute && main->Do_List->count() > 0) {
            QListWidgetItem* item = main->Do_List->item(step_ % main->Do_List->count());
            QTest::mouseClick(main->Do_List->viewport(), Qt::LeftButton, {},
                              main->Do_List->visualItemRect(item).center());
            flushed();
        }
        if (execute && main->cmd_ok->isVisible())
            button = main->cmd_ok;
        const int before = Program::get().loadedWindows();
        Press press = timedPress(button);
        press.popup = Program::get().loadedWindows() > before;
        return press;
    }

  private:
    static constexpr int actionButton[] = {2, 1, 4, 5};

    static void handBack(Form1* main) {
        if (!main->isFormEnabled()) {
            Program::get().unloadSideWindows();
            Program::get().ResumeMain();
        }
        if (main->game().g.game_over)
            main->findChild<QAction*>(QStringLiteral("rstart"))->trigger();
        flushed();
    }

    QuietShell shell_;
    int step_ = 0;
};

double percentile(std::vector<double> times, double p) {
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(times.size() - 1));
    return times[at];
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void printBeside(const char* what, const std::vector<double>& game,
                 const std::vector<double>& bare) {
    for (double p : {0.50, 0.99}) {
        const double g = percentile(game, p);
        const double b = percentile(bare, p);
        std::printf("%s p%.0f: game %.3f ms, bare %.3f ms, ratio %.2f\n", what, p * 100, g, b,
                    g / b);
    }
}

// Presses of the game and of the bare window taken in turn, so that both see the same machine.
void pressTimes() {
    ScriptedGame game;
    BareWindow bare;
    for (int i = 0; i < 100; ++i) { // warm-up: fonts, pictures, the first lists
        game.press();
        bare.press();
        bare.pressDialog();
    }
    std::vector<double> gameTimes, gamePlain, gamePopup, bareTimes, bareDialog, gameCpu, bareCpu;
    for (int i = 0; i < longGame; ++i) {
        const Press g = game.press();
        const Press b = bare.press();
        gameTimes.push_back(g.ms);
        (g.popup ? gamePopup : gamePlain).push_back(g.ms);
        gameCpu.push_back(g.cpuMs);
        bareTimes.push_back(b.ms);
        bareCpu.push_back(b.cpuMs);
        bareDialog.push_back(bare.pressDialog().ms);
    }
    printBeside("a press to its repaint flushed", gameTimes, bareTimes);
    printBeside("a press that opens no window", gamePlain, bareTimes);
    printBeside("a press that opens a pop-up (bare: a dialog)", gamePopup, bareDialog);
    std::printf("main thread CPU per press: game %.3f ms, bare %.3f ms, ratio %.2f (%zu of %d "
                "game presses opened a pop-up)\n",
                mean(gameCpu), mean(bareCpu), mean(gameCpu) / mean(bareCpu), gamePopup.size(),
                longGame);
}

QByteArray childOutput(const QStringList& args) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        std::fprintf(stderr, "a run of %s failed: its figure is missing\n",
                     qPrintable(args.join(QLatin1Char(' '))));
    return child.readAllStandardOutput().trimmed();
}

// One process per window, so that each peak is its own.
void memory(const QStringList& platform) {
    const long g =
        childOutput(platform + QStringList{QStringLiteral("--memory"), QStringLiteral("game")})
            .toLong();
    const long b =
        childOutput(platform + QStringList{QStringLiteral("--memory"), QStringLiteral("bare")})
            .toLong();
    std::printf("peak memory after %d presses, sounds on: game %.1f MB, bare %.1f MB, ratio "
                "%.2f\n",
                longGame, static_cast<double>(g) / 1024, static_cast<double>(b) / 1024,
                static_cast<double>(g) / static_cast<double>(b));
}

// The first Call Her of a run, in a fresh process each time: once the main window has been
// idle, and pressed at once after START; beside a bare window's first press.
// (On an X server only the first: a window pressed before it is up takes no click.)
void firstSound(const QStringList& platform) {
    for (const char* when : {"idle", "at-once"}) {
        if (!platform.isEmpty() && when[0] == 'a')
            continue;
        std::vector<double> runs[2];
        for (int run = 0; run < freshRuns; ++run)
            for (const char* which : {"game", "bare"})
                runs[which[0] == 'b'].push_back(
                    childOutput(platform + QStringList{QStringLiteral("--first-sound"),
                                                       QString::fromLatin1(which),
                                                       QString::fromLatin1(when)})
                        .toDouble());
        std::printf("the first sound's press (Call Her), %s, median / max of %d runs: game "
                    "%.2f / %.2f ms, bare first press %.2f / %.2f ms; a frame is 16.7 ms\n",
                    when[0] == 'i' ? "after the main window idled" : "right after START", freshRuns,
                    percentile(runs[0], 0.5), percentile(runs[0], 1), percentile(runs[1], 0.5),
                    percentile(runs[1], 1));
    }
}

int firstSoundChild(const QString& which, const QString& when) {
    const bool waitForIdle = when == QLatin1String("idle");
    if (which == QLatin1String("game")) {
        ScriptedGame game(waitForIdle);
        if (waitForIdle)
            idle(300);
        std::printf("%.3f\n", game.callHer().ms);
    } else {
        BareWindow bare;
        if (waitForIdle)
            idle(300);
        std::printf("%.3f\n", bare.press().ms);
    }
    return 0;
}

// The guide opened from the Help menu and closed again, ten times, with 1 MB of short
// paragraphs: how long the first opening takes to settle, and the peak after each.
int guideChild() {
    QFile guide(QStringLiteral("qsguide.rtf"));
    if (!guide.open(QIODevice::WriteOnly))
        return 1;
    guide.write("{\\rtf1\\ansi " + QByteArray("Call her first.\\par ").repeated(50 * 1024) + "}");
    guide.close();
    ScriptedGame game;
    Form1* main = Program::get().form1();
    QAction* qsg = main->findChild<QAction*>(QStringLiteral("qsg"));
    for (int opening = 0; opening < 10; ++opening) {
        QElapsedTimer clock;
        clock.start();
        qsg->trigger();
        flushed();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QTest::mouseClick(Program::get().find<tute_frm>()->ok_cmd, Qt::LeftButton);
        flushed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::printf("%.1f %ld\n", ms, peakKilobytes());
    }
    return 0;
}

void guideOpenings() {
    const QList<QByteArray> lines = childOutput({QStringLiteral("--guide")}).split('\n');
    if (lines.size() < 10)
        return;
    double firstMs = 0, laterMs = 0;
    long firstKb = 0, lastKb = 0;
    std::sscanf(lines.first().constData(), "%lf %ld", &firstMs, &firstKb);
    std::sscanf(lines[1].constData(), "%lf", &laterMs);
    std::sscanf(lines.last().constData(), "%*f %ld", &lastKb);
    std::printf("the guide of 1 MB of short paragraphs, opened to settled: first %.1f ms, second "
                "%.1f ms; peak memory after the first opening %.1f MB, after the tenth %.1f MB\n",
                firstMs, laterMs, static_cast<double>(firstKb) / 1024,
                static_cast<double>(lastKb) / 1024);
}

int memoryChild(const QString& which) {
    std::function<Press()> press;
    std::unique_ptr<ScriptedGame> game;
    std::unique_ptr<BareWindow> bare;
    if (which == QLatin1String("game")) {
        game = std::make_unique<ScriptedGame>();
        press = [&game] { return game->press(); };
    } else {
        bare = std::make_unique<BareWindow>();
        press = [&bare] { return bare->press(); };
    }
    for (int i = 0; i < longGame; ++i) {
        press();
        if (bare)
            bare->pressDialog();
    }
    std::printf("%ld\n", peakKilobytes());
    return 0;
}

bool xServerReachable() {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(x) == 0;
    xcb_disconnect(x);
    return reachable;
}

// Everything offscreen, then again on the X server the benchmark runs on, if there is one.
void compareAll() {
    std::printf("== offscreen ==\n");
    pressTimes();
    firstSound({});
    memory({});
    guideOpenings();
    if (!qEnvironmentVariableIsSet("DISPLAY") || !xServerReachable()) {
        std::printf("no X server (DISPLAY): nothing measured from outside\n");
        return;
    }
    std::printf("== on the X server %s, clicked through its test extension ==\n",
                qgetenv("DISPLAY").constData());
    std::fflush(stdout);
    const QStringList onX{QStringLiteral("--x11")};
    std::printf("%s\n", childOutput(onX + QStringList{QStringLiteral("--presses")}).constData());
    firstSound(onX);
    memory(onX);
}

int run(int argc, char** argv) {
    const bool onX = argc > 1 && QByteArray(argv[1]) == "--x11";
    qputenv("QT_QPA_PLATFORM", onX ? "xcb" : "offscreen");
    // Started before the application and ended after it, which lets go of the server first.
    std::optional<NullSink> speakers;
    if (argc == 1)
        speakers.emplace();
    // The offscreen platform says so each time a window asks for what only a desktop can do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    QCoreApplication::addLibraryPath(QStringLiteral(SWOON_MODULE_DIR)); // the sound module
    initDesignResources();
    QTemporaryDir work; // the game's files land here, not beside the benchmark
    QDir::setCurrent(work.path());
    std::optional<XMouse> mouse;
    QStringList args = QCoreApplication::arguments();
    if (onX) {
        mouse.emplace();
        if (!mouse->ok()) {
            std::fprintf(stderr, "no X server with the test extension at DISPLAY\n");
            return 1;
        }
        xMouse = &*mouse;
        args.removeAt(1);
    }
    if (args.size() == 3 && args[1] == QLatin1String("--memory"))
        return memoryChild(args[2]);
    if (args.size() == 2 && args[1] == QLatin1String("--guide"))
        return guideChild();
    if (args.size() == 4 && args[1] == QLatin1String("--first-sound"))
        return firstSoundChild(args[2], args[3]);
    if (args.size() == 2 && args[1] == QLatin1String("--presses")) {
        pressTimes();
        return 0;
    }
    compareAll();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    beginProcess(); // as the game's own main()
    endProcess(run(argc, argv));
}
