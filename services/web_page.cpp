// Web pages: the desktop names the program that opens a page file; its entry starts it.
// GIO comes before any Qt header: Qt's keyword macros clash with names in GIO's.
#include <gio/gio.h>

#include "shell.h"
#include "web_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
using AppInfo = std::unique_ptr<GAppInfo, GObjectDeleter>;

// The program that the desktop opens the page with, or none when it names none. An entry whose
// program is not there counts as none: the desktop does not offer it.
AppInfo browserFor(const QString& pagePath) {
    const QByteArray path = QFile::encodeName(pagePath);
    const QByteArray data(pageLine);
    const std::unique_ptr<gchar, GFreeDeleter> type(
        g_content_type_guess(path.constData(), reinterpret_cast<const guchar*>(data.constData()),
                             static_cast<gsize>(data.size()), nullptr));
    if (!type)
        return {};
    return AppInfo(g_app_info_get_default_for_type(type.get(), FALSE));
}

// Starts the browser as its desktop entry says: its whole command line and field codes, a
// terminal where it asks for one, and no shell; the address goes in as one argument.
bool start(GAppInfo* browser, const QString& address) {
    QByteArray uri = address.toUtf8();
    GList uris{uri.data(), nullptr, nullptr};
    return g_app_info_launch_uris(browser, &uris, nullptr, nullptr) != FALSE;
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
    const AppInfo browser = browserFor(page.fileName());
    if (!browser)
        return Outcome::NoBrowser;
    return start(browser.get(), address) ? Outcome::Started : Outcome::NotStarted;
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
