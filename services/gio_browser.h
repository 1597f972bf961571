// The browser module: the desktop's browser through GIO's application look-up.
#pragma once

#include "browser_starter.h"

#include <QObject>

class GioBrowser final : public QObject, public BrowserStarter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrowserStarter_iid)
    Q_INTERFACES(BrowserStarter)
  public:
    BrowserStart start(const QString& pagePath, const QString& address) override;
};
