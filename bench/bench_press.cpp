// How long a press takes to reach the screen, and how much memory a long game keeps, in the
// main window and in a bare window beside it (a button setting a label), offscreen.
#include "main_window.h"
#include "program.h"
#include "resources.h"
#include "setup_window.h"
#include "shell.h"
#include "sound.h"

#include <QAction>
#include <QApplication>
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
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int longGame = 1500;

class QuietShell final : public Shell {
  public:
    void messageBox(QWidget*, const QString&, const QString&, MessageIcon) override {}
    QSize desktopSize() const override { return {1024, 768}; }
    QString programFolder() const override { return QStringLiteral(SWOON_BENCH_ASSETS_DIR); }
};

class QuietSound final : public SoundOutput {
  public:
    void play(const QString&, bool) override {}
};

// Everything that a press has put on the screen: the posted repaints, painted and flushed.
void flushed() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double timedPress(QWidget* button) {
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    flushed();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A menu, a label and a button that sets it.
class BareWindow {
  public:
    BareWindow() {
        window_.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
        auto* client = new QWidget(&window_);
        auto* layout = new QVBoxLayout(client);
        label_ = new QLabel(QStringLiteral("Pressed 0"), client);
        button_ = new QPushButton(QStringLiteral("Press"), client);
        layout->addWidget(label_);
        layout->addWidget(button_);
        window_.setCentralWidget(client);
        QObject::connect(button_, &QPushButton::clicked, label_,
                         [this] { label_->setText(QStringLiteral("Pressed %1").arg(++presses_)); });
        window_.show();
        flushed();
    }
    double press() { return timedPress(button_); }

  private:
    QMainWindow window_;
    QLabel* label_ = nullptr;
    QPushButton* button_ = nullptr;
    int presses_ = 0;
};

// The game, started from the set-up window, played by a script that goes round the five
// actions; a pop-up is put away and an ended game played again, as a player would.
class ScriptedGame {
  public:
    ScriptedGame() {
        Shell::install(&shell_);
        SoundOutput::install(&sound_);
        Form2* form2 = Program::get().loadForm2();
        form2->show();
        form2->name_txt->setText(QStringLiteral("Bob"));
        QTest::mouseClick(form2->Command1, Qt::LeftButton);
        flushed();
    }
    ~ScriptedGame() {
        Program::get().reset();
        Shell::install(nullptr);
        SoundOutput::install(nullptr);
    }

    // One press of an action button or of the execute button, timed to the screen.
    double press() {
        Form1* main = Program::get().form1();
        handBack(main);
        const int action = step_ / 2 % 4;
        const bool execute = step_ % 2 == 1;
        ++step_;
        if (!execute)
            return timedPress(main->Command[static_cast<std::size_t>(actionButton[action])]);
        if (main->Do_List->count() > 0) {
            QListWidgetItem* item = main->Do_List->item(step_ % main->Do_List->count());
            QTest::mouseClick(main->Do_List->viewport(), Qt::LeftButton, {},
                              main->Do_List->visualItemRect(item).center());
            flushed();
        }
        if (!main->cmd_ok->isVisible())
            return timedPress(main->Command[static_cast<std::size_t>(actionButton[action])]);
        return timedPress(main->cmd_ok);
    }

  private:
    static constexpr int actionButton[] = {2, 1, 4, 5};

    static void handBack(Form1* main) {
        if (!main->isEnabled()) {
            Program::get().unloadSideWindows();
            Program::get().ResumeMain();
        }
        if (main->game().g.game_over)
            main->findChild<QAction*>(QStringLiteral("rstart"))->trigger();
        flushed();
    }

    QuietShell shell_;
    QuietSound sound_;
    int step_ = 0;
};

double percentile(std::vector<double> times, double p) {
    std::sort(times.begin(), times.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(times.size() - 1));
    return times[at];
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

// Presses of the game and of the bare window taken in turn, so that both see the same machine.
void pressTimes() {
    ScriptedGame game;
    BareWindow bare;
    std::vector<double> gameTimes, bareTimes;
    for (int i = 0; i < 100; ++i) { // warm-up: fonts, pictures, the first lists
        game.press();
        bare.press();
    }
    for (int i = 0; i < longGame; ++i) {
        gameTimes.push_back(game.press());
        bareTimes.push_back(bare.press());
    }
    for (double p : {0.50, 0.99}) {
        const double g = percentile(gameTimes, p);
        const double b = percentile(bareTimes, p);
        std::printf("press to repaint flushed p%.0f: game %.3f ms, bare %.3f ms, ratio %.2f\n",
                    p * 100, g, b, g / b);
    }
}

// One process per window, so that each peak is its own.
long peakAfterLongGame(const QString& which) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), which});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toLong();
}

void memory() {
    const long g = peakAfterLongGame(QStringLiteral("game"));
    const long b = peakAfterLongGame(QStringLiteral("bare"));
    std::printf("peak memory after %d presses: game %.1f MB, bare %.1f MB, ratio %.2f\n", longGame,
                static_cast<double>(g) / 1024, static_cast<double>(b) / 1024,
                static_cast<double>(g) / static_cast<double>(b));
}

int memoryChild(const QString& which) {
    QTemporaryDir work; // the game's files land here, not beside the benchmark
    QDir::setCurrent(work.path());
    std::function<double()> press;
    std::unique_ptr<ScriptedGame> game;
    std::unique_ptr<BareWindow> bare;
    if (which == QLatin1String("game")) {
        game = std::make_unique<ScriptedGame>();
        press = [&game] { return game->press(); };
    } else {
        bare = std::make_unique<BareWindow>();
        press = [&bare] { return bare->press(); };
    }
    for (int i = 0; i < longGame; ++i)
        press();
    std::printf("%ld\n", peakKilobytes());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so each time a window asks for what only a desktop can do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    initDesignResources();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--memory"))
        return memoryChild(args[2]);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    pressTimes();
    memory();
    return 0;
}
