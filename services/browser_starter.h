// What the browser module does: finds the program that the desktop opens a page file with, and
// starts it with an address.
#pragma once

#include <QObject>
#include <QString>

enum class BrowserStart { NoBrowser, NotStarted, Started };

class BrowserStarter {
  public:
    virtual ~BrowserStarter() = default;
    // The browser named for pagePath, started with address as its one argument.
    virtual BrowserStart start(const QString& pagePath, const QString& address) = 0;
};

#define BrowserStarter_iid "org.swooncraft.BrowserStarter/1"
Q_DECLARE_INTERFACE(BrowserStarter, BrowserStarter_iid)

// The file name of the browser module, without the platform's prefix and suffix.
inline QString browserModuleName() {
    return QStringLiteral("swooncraft_browser");
}

// The one line of the page file; only its name's extension matters to the look-up.
inline constexpr char pageLine[] = "\"<HTML> <\\HTML>\"\r\n";
