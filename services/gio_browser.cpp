// The desktop names the program that opens a page file; its desktop entry starts it.
// GIO comes before any Qt header: Qt's keyword macros clash with names in GIO's.
#include <gio/gio.h>

#include "gio_browser.h"

#include <QFile>
#include <memory>

namespace {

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
bool launch(GAppInfo* browser, const QString& address) {
    QByteArray uri = address.toUtf8();
    GList uris{uri.data(), nullptr, nullptr};
    return g_app_info_launch_uris(browser, &uris, nullptr, nullptr) != FALSE;
}

} // namespace

BrowserStart GioBrowser::start(const QString& pagePath, const QString& address) {
    const AppInfo browser = browserFor(pagePath);
    if (!browser)
        return BrowserStart::NoBrowser;
    return launch(browser.get(), address) ? BrowserStart::Started : BrowserStart::NotStarted;
}
