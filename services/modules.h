// The game's modules: libraries beside the program, opened the first time they are needed so
// that start-up pays nothing for what they link.
#pragma once

#include <QObject>
#include <QString>

// The module's one object, or nullptr when the module cannot be opened. Searched for in the
// program's folder and the application's other library paths; it lives until the application
// ends, so that its object goes before the libraries it uses do.
QObject* openModuleObject(const QString& name);

template <class Interface> Interface* openModule(const QString& name) {
    return qobject_cast<Interface*>(openModuleObject(name));
}
