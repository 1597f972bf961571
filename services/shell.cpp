// The real desktop: Qt's message boxes and screens.
#include "shell.h"

#include "process.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

namespace {
Shell desktopShell;
Shell* installed = nullptr;

// Qt keeps an icon's room at the left of the text even when no icon is shown.
void dropIconRoom(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (grid->itemAt(i)->spacerItem() && column == 0)
            delete grid->takeAt(i);
    }
    // The buttons span the icon's column, so it keeps its spacing unless told otherwise.
    grid->setHorizontalSpacing(0);
    grid->invalidate();
}

// A short text makes a box too narrow for its title beside the window manager's buttons; the
// text's column takes the room, so the text keeps its place at the margin.
void keepTitleRoom(QMessageBox& box) {
    constexpr int titleRoom = 220;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int at = grid && text ? grid->indexOf(text) : -1;
    if (at < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), column);
}
} // namespace

void Shell::messageBox(QWidget* owner, const QString& text, const QString& title,
                       MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, text, QMessageBox::Ok, owner);
    if (icon == MessageIcon::None)
        dropIconRoom(box);
    keepTitleRoom(box);
    // Like every other OK button of the game: a caption, no picture.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
    // The window it came from takes the keys again, wherever the window manager has put them.
    if (owner)
        owner->window()->activateWindow();
}

QSize Shell::desktopSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

QString Shell::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

void Shell::endProgram() {
    endProcess(0);
}

Shell& Shell::current() {
    return installed ? *installed : desktopShell;
}

void Shell::install(Shell* shell) {
    installed = shell;
}
