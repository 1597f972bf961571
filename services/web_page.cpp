// Web pages: a page file names the desktop's browser, which the browser module starts.
#include "web_page.h"

#include "browser_starter.h"
#include "modules.h"
#include "shell.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

BrowserStart openWith(const QString& address) {
    // A missing temporary folder gives an empty path, which would put the page in the root.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        return BrowserStart::NoBrowser;
    // A name no file has, so that no file of the player's is overwritten; removed at return.
    QTemporaryFile page(temp + "/swooncraft-XXXXXX.HTM");
    if (!page.open())
        return BrowserStart::NoBrowser;
    const qint64 length = qint64(sizeof pageLine) - 1;
    const bool written = page.write(pageLine, length) == length && page.flush();
    page.close();
    if (!written)
        return BrowserStart::NoBrowser;
    // Without the module there is no look-up, as on a desktop that names no browser.
    BrowserStarter* browsers = openModule<BrowserStarter>(browserModuleName());
    return browsers ? browsers->start(page.fileName(), address) : BrowserStart::NoBrowser;
}

} // namespace

void OpenWebPage(const QString& address, QWidget* owner) {
    // The page file is gone before a message box waits on the player.
    switch (openWith(address)) {
    case BrowserStart::NoBrowser:
        Shell::current().messageBox(owner, "Could not your Browser", "Browser Not Found",
                                    MessageIcon::Exclamation);
        break;
    case BrowserStart::NotStarted:
        Shell::current().messageBox(owner, "Web Page not Opened", "URL Failed",
                                    MessageIcon::Exclamation);
        break;
    case BrowserStart::Started:
        break;
    }
}
