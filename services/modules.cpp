// Opening a module with Qt's plugin loader, which keeps it open for the rest of the run.
#include "modules.h"

#include <QCoreApplication>
#include <QPluginLoader>

QObject* openModuleObject(const QString& name) {
    QPluginLoader loader(name);
    QObject* object = loader.instance();
    if (object && !object->parent())
        object->setParent(QCoreApplication::instance());
    return object;
}
