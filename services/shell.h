// The desktop around the game: message boxes, the desktop size, the program's folder, the end.
// Tests install a shell of their own to answer message boxes and try other desktops.
#pragma once

#include <QSize>
#include <QString>

class QWidget;

enum class MessageIcon { None, Exclamation };

class Shell {
  public:
    virtual ~Shell() = default;

    // A modal message box with an OK button; returns when it is closed.
    virtual void messageBox(QWidget* owner, const QString& text, const QString& title,
                            MessageIcon icon);
    // The desktop's width and height in pixels.
    virtual QSize desktopSize() const;
    // The folder that holds the program: pictures, animations and the sounds folder.
    virtual QString programFolder() const;
    // Ends the program at once: no window is closed first and nothing is saved.
    [[noreturn]] virtual void endProgram();

    static Shell& current();
    // Replaces the shell for the rest of the run (nullptr puts the desktop's back); not owned.
    static void install(Shell* shell);
};
