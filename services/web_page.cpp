// Web pages: the desktop names the program that opens a page file; it is given the address.
// GIO comes before any Qt header: Qt's keyword macros clash with names in GIO's.
#include <gio/gio.h>

#include "shell.h"
#include "web_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <memory>

namespace {

// The one line of the page file; only its name's extension matters to the look-up.
constexpr char pageLine[] = "\"<HTML> <\\HTML>\"\r\n";

struct GFreeDeleter {
    void operator()(gchar* p) const { g_free(p); }
};
struct GObjectDeleter {
    void operator()(GAppInfo* p) const { g_object_unref(p); }
};

// The program that the desktop opens the page with, or empty when it names none.
QString browserFor(const QString& pagePath) {
    const QByteArray path = QFile::encodeName(pagePath);
    const QByteArray data(pageLine);
    const std::unique_ptr<gchar, GFreeDeleter> type(
        g_content_type_guess(path.constData(), reinterpret_cast<const guchar*>(data.constData()),
                             static_cast<gsize>(data.size()), nullptr));
    if (!type)
        return {};
    const std::unique_ptr<GAppInfo, GObjectDeleter> app(
        g_app_info_get_default_for_type(type.get(), FALSE));
    if (!app)
        return {};
    const char* executable = g_app_info_get_executable(app.get());
    if (!executable || !*executable)
        return {};
    // The program's name comes as written in the desktop's entry, quotes and all.
    gchar** words = nullptr;
    std::unique_ptr<gchar, GFreeDeleter> program;
    if (g_shell_parse_argv(executable, nullptr, &words, nullptr) && words && words[0])
        program.reset(g_find_program_in_path(words[0]));
    g_strfreev(words);
    return program ? QFile::decodeName(program.get()) : QString();
}

enum class Outcome { NoBrowser, NotStarted, Started };

Outcome openWith(const QString& address) {
    // A missing temporary folder gives an empty path, which would put the page in the root.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        return Outcome::NoBrowser;
    // A name no file has, so that no file of the player's is overwritten; removed at return.
    QTemporaryFile page(temp + "/swooncraft-XXXXXX.HTM");
    if (!page.open())
        return Outcome::NoBrowser;
    const qint64 length = qint64(sizeof pageLine) - 1;
    const bool written = page.write(pageLine, length) == length && page.flush();
    page.close();
    if (!written)
        return Outcome::NoBrowser;
    const QString browser = browserFor(page.fileName());
    if (browser.isEmpty())
        return Outcome::NoBrowser;
    // The address is the program's only argument and no shell sees it.
    return QProcess::startDetached(browser, {address}) ? Outcome::Started : Outcome::NotStarted;
}

} // namespace

void OpenWebPage(const QString& address, QWidget* owner) {
    // The page file is gone before a message box waits on the player.
    switch (openWith(address)) {
    case Outcome::NoBrowser:
        Shell::current().messageBox(owner, "Could not your Browser", "Browser Not Found",
                                    MessageIcon::Exclamation);
        break;
    case Outcome::NotStarted:
        Shell::current().messageBox(owner, "Web Page not Opened", "URL Failed",
                                    MessageIcon::Exclamation);
        break;
    case Outcome::Started:
        break;
    }
}
