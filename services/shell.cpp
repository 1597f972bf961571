// The real desktop: Qt's message boxes and screens.
#include "shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {
Shell desktopShell;
Shell* installed = nullptr;
} // namespace

void Shell::messageBox(QWidget* owner, const QString& text, const QString& title,
                       MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok, owner);
    box.exec();
}

QSize Shell::desktopSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

QString Shell::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

void Shell::endProgram() {
    std::fflush(nullptr);
    std::_Exit(0);
}

Shell& Shell::current() {
    return installed ? *installed : desktopShell;
}

void Shell::install(Shell* shell) {
    installed = shell;
}
