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

// Everything a shell would act on, and field codes that no one may expand again.
const QString helpAddress = QStringLiteral("https://swooncraft.invalid/help page?a=1&b=$HOME;echo "
                                           "x|y $(touch gotcha) `id` 'q' \"dq\" %u %20 \\n");
const QString secondAddress = QStringLiteral("swooncraft-faq.html");

// How the desktop's entry starts its browser, if it has one.
enum class Browser { None, Plain, WithEnv, WithFlag, ProgramGone, InTerminal };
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

// The entry's command line for each way of starting the browser.
QByteArray execLine(const QString& root, Browser browser) {
    const QByteArray program = '"' + QFile::encodeName(root) + "/browser.sh\"";
    switch (browser) {
    case Browser::WithEnv:
        return "env FOO=1 " + program + " %u";
    case Browser::WithFlag:
        return program + " --new-window %u";
    case Browser::ProgramGone:
        return '"' + QFile::encodeName(root) + "/gone/browser.sh\" %u";
    default:
        return program + " %u";
    }
}

// A desktop of the test's own: a content-type table that knows .htm pages, and maybe a browser
// registered as their default under an entry name of this case's own. Nothing of the machine's
// own desktop is seen.
void makeDesktop(const QString& root, const Case& c) {
    write(root + "/system/mime/globs2", "50:text/html:*.htm\n");
    if (c.browser == Browser::None)
        return;
    // Writes down what it was given; the record shows up only once whole.
    write(root + "/browser.sh",
          "#!/bin/sh\nf=\"" + QFile::encodeName(root) +
              "/call-$$\"\n"
              "printf '%s\\n' \"$#\" \"$@\" \"FOO=${FOO-unset}\" > \"$f.part\" && mv \"$f.part\" "
              "\"$f\"\n",
          true);
    const QByteArray entry = "swoon-" + QByteArray(c.name) + ".desktop";
    write(root + "/home/applications/" + entry,
          "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + execLine(root, c.browser) +
              "\nMimeType=text/html;\n" +
              (c.browser == Browser::InTerminal ? "Terminal=true\n" : ""));
    write(root + "/config/mimeapps.list", "[Default Applications]\ntext/html=" + entry + "\n");
}

QString messageLine(const QList<Message>& messages) {
    QStringList lines;
    for (const Message& m : messages)
        lines << m.title + " / " + m.text +
                     (m.icon == MessageIcon::Exclamation ? " / exclamation" : " / no icon");
    return lines.isEmpty() ? QStringLiteral("none") : lines.join(" + ");
}

// What the browser tells when the entry starts it with address.
QString recorded(Browser browser, const QString& address) {
    const QStringList given = browser == Browser::WithFlag
                                  ? QStringList{QStringLiteral("--new-window"), address}
                                  : QStringList{address};
    const QString foo = browser == Browser::WithEnv ? QStringLiteral("1") : QStringLiteral("unset");
    return QString::number(given.size()) + "\n" + given.join("\n") + "\nFOO=" + foo + "\n";
}

// Waits for the started browsers to tell what they were given; they run on their own.
QString browserLine(const QString& root, Browser browser, int calls) {
    QStringList expected = {recorded(browser, helpAddress), recorded(browser, secondAddress)};
    expected.sort();
    QElapsedTimer clock;
    clock.start();
    QStringList got;
    while (clock.elapsed() < 30000) {
        const QStringList names = QDir(root).entryList({"call-*"}, QDir::Files);
        if (names.size() >= calls && !names.join(' ').contains(".part")) {
            for (const QString& name : names)
                got << QString::fromUtf8(read(root + "/" + name));
            got.sort();
            return got == expected ? QStringLiteral("each got its address as one argument")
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
    makeDesktop(root, c);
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
    qunsetenv("FOO");
    if (c.browser == Browser::InTerminal) {
        // A desktop with no terminal program to put the browser in.
        QDir().mkpath(root + "/no-terminal");
        qputenv("PATH", QFile::encodeName(root + "/no-terminal"));
    }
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
    const QString browser = c.browser != Browser::None && shell.messages.isEmpty()
                                ? browserLine(root, c.browser, calls)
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

#define STARTED "messages: none" CLEAN "browser: each got its address as one argument"

// An entry whose program is gone is one the desktop does not offer: there is no browser.
const Case cases[] = {
    {"NoBrowser", Browser::None, Temp::Own, "messages: " NOT_FOUND CLEAN "browser: -"},
    {"Plain", Browser::Plain, Temp::Own, STARTED},
    {"ThroughEnv", Browser::WithEnv, Temp::Own, STARTED},
    {"WithAFlag", Browser::WithFlag, Temp::Own, STARTED},
    {"ProgramGone", Browser::ProgramGone, Temp::Own, "messages: " NOT_FOUND CLEAN "browser: -"},
    {"NoTerminalForIt", Browser::InTerminal, Temp::Own,
     "messages: URL Failed / Web Page not Opened / exclamation" CLEAN "browser: -"},
    {"NoTempFolder", Browser::Plain, Temp::Missing, "messages: " NOT_FOUND CLEAN "browser: -"},
    {"UnwritableTempFolder", Browser::Plain, Temp::Unwritable,
     "messages: " NOT_FOUND CLEAN "browser: -"},
};

INSTANTIATE_TEST_SUITE_P(Desktops, WebPage, ::testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
