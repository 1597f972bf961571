// The side windows' shared frame.
#include "side_window.h"

#include "program.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

SideWindow::SideWindow(const QString& caption)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    Program::get().windowLoaded(this);
}

SideWindow::~SideWindow() {
    if (!unloading_)
        Program::get().windowUnloaded(this);
}

void SideWindow::unload() {
    if (unloading_)
        return;
    unloading_ = true;
    Program::get().windowUnloaded(this);
    close();
    // The window manager would hand the keyboard to any window; the one underneath takes it.
    Program::get().activateTopWindow();
}

void SideWindow::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

QPushButton* SideWindow::addButton(QWidget* parent, const QString& name, const QString& caption,
                                   std::function<void()> press) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, press = std::move(press)] {
        if (!unloading_)
            press();
    });
    return button;
}

void SideWindow::closeEvent(QCloseEvent* event) {
    // A close that the window did not ask for: its OK decides. The OK's own close() is lost
    // while this one runs, so this close goes on when the OK has unloaded the window.
    if (!unloading_)
        systemClose();
    if (unloading_)
        event->accept();
    else
        event->ignore();
}

void SideWindow::reject() {
    if (!unloading_)
        systemClose();
}

void SideWindow::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        // Kept out of the taskbar and over the main window: a transient of it, not a child.
        if (const QWidget* main = Program::get().mainWindow()) {
            winId();
            if (windowHandle() && main->windowHandle())
                windowHandle()->setTransientParent(main->windowHandle());
        }
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
