// Swooncraft starts at the set-up window.
#include "fonts.h"
#include "process.h"
#include "program.h"
#include "resources.h"
#include "setup_window.h"

#include <QApplication>
#include <QIcon>

namespace {

int play(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Swooncraft"));
    // Not the desktop's default face, which differs from machine to machine.
    QApplication::setFont(applicationFont());
    initDesignResources();
    // The program ends when its last window has closed, the hidden set-up window included.
    QApplication::setQuitOnLastWindowClosed(false);
    Program::get().quitWithLastWindow = true;
    Program::get().loadForm2()->show();
    // Set once the set-up window is up, not before its first show: every window that has no
    // icon of its own takes this one.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/design/lips.png")));
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    beginProcess();
    endProcess(play(argc, argv)); // once everything the game keeps is on disk, speakers ended
}
