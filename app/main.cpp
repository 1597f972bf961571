// Swooncraft starts at the set-up window.
#include "fonts.h"
#include "program.h"
#include "resources.h"
#include "setup_window.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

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
    // Large blocks stay out of the heap and go back to the system as soon as they are freed, so
    // that a closed guide gives its memory back. Left to itself the C library raises this
    // threshold at the first such block freed, and later guides then leave theirs resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const int status = play(argc, argv);
    // Everything the game keeps is on disk by now, and the speakers have ended with the
    // application. The libraries' own exit handlers are skipped: Qt Multimedia's sound server
    // engine is torn down in one while its thread may still be reading from the server, and the
    // program then aborts as it ends (seen in about one exit in sixteen while other programs
    // play sounds).
    std::fflush(nullptr);
    std::_Exit(status);
}
