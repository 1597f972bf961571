// Opening a web page against desktops made up for each case: with and without a browser.
#include "web_page.h"
#include "window_harness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString helpAddress =
    QStringLiteral("https://swooncraft.invalid/help page?a=1&b=$HOME;echo x|y");
const QString secondAddress = QStringLiteral("swooncraft-faq.html");

enum class Browser { None, Recording, WillNotStart };
enum class Temp { Own, Missing, Unwritable };

struct Case {
    const char* name;
    Browser browser;
    Temp temp;
    const char* report; // what the run below prints
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void write(const QString& path, const QByteArray& bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A desktop of the test's own: a content-type table that knows .htm pages, and maybe a browser
// registered as their default. Nothing of the machine's own desktop is seen.
void makeDesktop(const QString& root, Browser browser) {
    write(root + "/system/mime/globs2", "50:text/html:*.htm\n");
    if (browser == Browser::None)
        return;
    const QString program = root + "/browser.sh";
    write(program,
          browser == Browser::Recording
              ? QByteArray("#!/bin/sh\n"
                           "f=\"" +
                           QFile::encodeName(root) +
                           "/call-$$\"\n"
                           "printf '%s\\n' \"$#\" \"$@\" > \"$f.part\" && mv \"$f.part\" \"$f\"\n")
              : QByteArray("#!/nonexistent/swooncraft-shell\n"),
          true);
    write(root + "/home/applications/swoon-browser.desktop",
          "[Desktop Entry]\nType=Application\nName=Browser\nExec=\"" + QFile::encodeName(program) +
              "\" %u\nMimeType=text/html;\n");
    write(root + "/config/mimeapps.list",
          "[Default Applications]\ntext/html=swoon-browser.desktop\n");
}

QString messageLine(const QList<Message>& messages) {
    QStringList lines;
    for (const Message& m : messages)
        lines << m.title + " / " + m.text +
                     (m.icon == MessageIcon::Exclamation ? " / exclamation" : " / no icon");
    return lines.isEmpty() ? QStringLiteral("none") : lines.join(" + ");
}

// Waits for the started browsers to tell what they were given; they run on their own.
QString browserLine(const QString& root, int calls) {
    const QStringList expected = {"1\n" + helpAddress + "\n", "1\n" + secondAddress + "\n"};
    QElapsedTimer clock;
    clock.start();
    QStringList got;
    while (clock.elapsed() < 30000) {
        const QStringList names = QDir(root).entryList({"call-*"}, QDir::Files);
        if (names.size() >= calls && !names.join(' ').contains(".part")) {
            for (const QString& name : names)
                got << QString::fromLocal8Bit(read(root + "/" + name));
            got.sort();
            return got == expected ? QStringLiteral("each got its address alone")
                                   : "got " + got.join("|");
        }
        QThread::msleep(10);
    }
    return QStringLiteral("never started");
}

// Runs in a fresh process, so that the desktop look-up reads this case's desktop and no other.
[[noreturn]] void runCase(const Case& c) {
    QTemporaryDir dir;
    const QString root = dir.path();
    makeDesktop(root, c.browser);
    const QString temp = root + "/tmp";
    QDir().mkpath(temp);
    const QByteArray players = "the player's own page\r\n";
    write(temp + "/swooncraft-AAAAAA.HTM", players);
    write(temp + "/temp.HTM", players);

    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/system"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/config-system"));
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("TMPDIR", c.temp == Temp::Own       ? QFile::encodeName(temp)
                      : c.temp == Temp::Missing ? QFile::encodeName(root + "/gone")
                                                : QByteArray("/proc"));

    TestShell shell;
    Shell::install(&shell);
    OpenWebPage(helpAddress, nullptr);
    const int calls = shell.messages.isEmpty() ? 2 : 1;
    if (calls == 2)
        OpenWebPage(secondAddress, nullptr);
    Shell::install(nullptr);

    const QStringList left = QDir(temp).entryList(QDir::Files | QDir::Hidden);
    const bool kept =
        read(temp + "/swooncraft-AAAAAA.HTM") == players && read(temp + "/temp.HTM") == players;
    QString tempLine = left == QStringList({"swooncraft-AAAAAA.HTM", "temp.HTM"})
                           ? QStringLiteral("only the player's")
                           : left.join(' ');
    if (!QDir("/").entryList({"swooncraft-*"}).isEmpty())
        tempLine += " and a page in /";
    const QString browser = c.browser == Browser::Recording && shell.messages.isEmpty()
                                ? browserLine(root, calls)
                                : "-";
    std::fprintf(stderr, "messages: %s\ntemp folder: %s\nplayer's files: %s\nbrowser: %s\n",
                 qPrintable(messageLine(shell.messages)), qPrintable(tempLine),
                 kept ? "untouched" : "changed", qPrintable(browser));
    std::fflush(stderr);
    dir.remove();
    std::_Exit(0);
}

class WebPage : public ::testing::TestWithParam<Case> {};

TEST_P(WebPage, OpensThroughTheDesktopsBrowserAndLeavesNoPageBehind) {
    const Case& c = GetParam();
    EXPECT_EXIT(runCase(c), ::testing::ExitedWithCode(0), c.report);
}

#define NOT_FOUND "Browser Not Found / Could not your Browser / exclamation"
#define CLEAN "\ntemp folder: only the player's\nplayer's files: untouched\n"

const Case cases[] = {
    {"NoBrowser", Browser::None, Temp::Own, "messages: " NOT_FOUND CLEAN "browser: -"},
    {"Browser", Browser::Recording, Temp::Own,
     "messages: none" CLEAN "browser: each got its address alone"},
    {"BrowserWillNotStart", Browser::WillNotStart, Temp::Own,
     "messages: URL Failed / Web Page not Opened / exclamation" CLEAN "browser: -"},
    {"NoTempFolder", Browser::Recording, Temp::Missing, "messages: " NOT_FOUND CLEAN "browser: -"},
    {"UnwritableTempFolder", Browser::Recording, Temp::Unwritable,
     "messages: " NOT_FOUND CLEAN "browser: -"},
};

INSTANTIATE_TEST_SUITE_P(Desktops, WebPage, ::testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
