// Where the main window's keyboard focus goes when the control that had it is gone.
#include "main_window.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

bool Form1::takesFocus(const QWidget* control) const {
    // An empty list gives a keyboard player nothing to pick.
    return control && centralWidget()->isAncestorOf(control) && control->isVisibleTo(this) &&
           control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
           (control != Do_List || Do_List->count() > 0);
}

QWidget* Form1::listButton() const {
    const QString& title = game_.m.listTitle;
    const std::size_t index = title == titles::gifts       ? 1
                              : title == titles::questions ? 2
                              : title == titles::places    ? 3
                              : title == titles::jobs      ? 4
                              : title == titles::items     ? 5
                                                           : 0;
    return index > 0 ? Command[index] : nullptr;
}

QWidget* Form1::nextFocus() const {
    if (takesFocus(Do_List))
        return Do_List;
    if (QWidget* button = listButton(); takesFocus(button))
        return button;
    for (const std::size_t i : {2, 1, 3, 4, 5}) // in their order on the window
        if (takesFocus(Command[i]))
            return Command[i];
    return nullptr;
}

void Form1::giveFocusBack(QWidget* held) {
    if (QWidget* target = takesFocus(held) ? held : nextFocus())
        target->setFocus(Qt::OtherFocusReason);
}

void Form1::hideButton(QPushButton* button) {
    // Moved before the button goes: the window would pass it on to its first control.
    if (focusWidget() == button)
        giveFocusBack(nullptr);
    button->hide();
}
