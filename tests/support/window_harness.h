// What the window tests stand on: a desktop that answers message boxes, speakers that only
// listen, scripted draws and a working folder of the test's own.
#pragma once

#include "main_window.h"
#include "program.h"
#include "scripted_dice.h"
#include "setup_window.h"
#include "shell.h"
#include "sound.h"
#include "top20_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <gtest/gtest.h>

struct Message {
    QString text, title;
    MessageIcon icon;
};

class TestShell final : public Shell {
  public:
    QList<Message> messages;
    QSize desktop{1024, 768};
    QString folder;
    bool echo = false; // also print each message, for tests that watch a process end

    void messageBox(QWidget*, const QString& text, const QString& title,
                    MessageIcon icon) override {
        messages.append({text, title, icon});
        if (echo)
            std::fprintf(stderr, "%s | %s\n", qPrintable(title), qPrintable(text));
    }
    QSize desktopSize() const override { return desktop; }
    QString programFolder() const override { return folder; }
};

class TestSound final : public SoundOutput {
  public:
    QStringList played; // file names, with " wait" for the sound that holds the game
    int prepared = 0;   // times the device was made ready
    void play(const QString& path, bool waitForEnd) override {
        played << QFileInfo(path).fileName() + (waitForEnd ? QStringLiteral(" wait") : QString());
    }
    void prepare() override { ++prepared; }
};

class WindowTest : public ::testing::Test {
  protected:
    QTemporaryDir work;
    QString previousDir;
    TestShell shell;
    TestSound sound;
    ScriptedDice* dice = nullptr;

    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        const QByteArray assets = qgetenv("SWOON_TEST_ASSETS");
        shell.folder = assets.isEmpty() ? work.path() : QString::fromLocal8Bit(assets);
        Shell::install(&shell);
        SoundOutput::install(&sound);
        scriptDraws();
    }

    void scriptDraws() {
        auto scripted = std::make_unique<ScriptedDice>();
        dice = scripted.get();
        Program::get().setDice(std::move(scripted));
    }

    // Every window closed and the variables as at program start, within one test.
    void restartProgram() {
        Program::get().reset();
        settle();
        scriptDraws();
    }

    void TearDown() override {
        Program::get().reset();
        settle();
        Shell::install(nullptr);
        SoundOutput::install(nullptr);
        QDir::setCurrent(previousDir);
    }

    // The program-wide variables, as the running game has them.
    static ProgramState& state() { return Program::get().g; }

  public:
    // Lets deferred deletes and queued calls run.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

  protected:
    // The program's start: the set-up window, loaded and shown.
    Form2* openSetup() {
        Form2* form2 = Program::get().loadForm2();
        form2->show();
        settle();
        return form2;
    }

    // Types a name and presses START; the draws face, name and date_needed come first.
    Form1* start(const QString& name = QStringLiteral("Bob"), int face = 1, int girl = 1,
                 int needed = 1) {
        Form2* form2 = Program::get().form2() ? Program::get().form2() : openSetup();
        dice->push(face);
        dice->push(girl);
        dice->push(needed);
        form2->name_txt->setText(name);
        QTest::mouseClick(form2->Command1, Qt::LeftButton);
        settle();
        return Program::get().form1();
    }

    // Clicks row `row` of a list, as the player's mouse would.
    static void clickRow(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        settle();
    }

    // Drags the mouse over the list from row `from` to row `to`, row by row, and lets go beside
    // the list, level with the last row.
    static void dragRows(QListWidget* list, int from, int to) {
        auto centre = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(from));
        for (int row = from; row != to;) {
            row += to > from ? 1 : -1;
            QTest::mouseMove(list->viewport(), centre(row));
        }
        const QPoint beside(list->viewport()->width() + 20, centre(to).y());
        QTest::mouseMove(list->viewport(), beside);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, beside);
        settle();
    }

    // Closes a window as its close box, Alt+F4 or the window manager does: the desktop's close
    // reaches the native window, which hands the widget a spontaneous close event.
    static void closeFromDesktop(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->windowHandle(), nullptr);
        QCloseEvent close;
        QCoreApplication::sendEvent(w->windowHandle(), &close);
        settle();
    }

    // The file an animation plays from, as the system names its open descriptor.
    static QString playedFile(const QLabel* place) {
        const auto* file =
            place->movie() ? qobject_cast<const QFile*>(place->movie()->device()) : nullptr;
        return file ? QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(file->handle()))
                          .symLinkTarget()
                    : QString();
    }

    static void click(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
};
