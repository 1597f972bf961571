// Her complaint that he only works.
#include "ignored_popup.h"

#include "fonts.h"
#include "game.h"
#include "popups.h"
#include "program.h"

// Shows the complaint kept for this pop-up; OK sees to the main window first, then tells the game,
// if there is one, and unloads.
Form9::Form9()
    : FramedPopup({"Form9", QSize(312, 136), complaintOf(Popup::Form9),
                   gameFont(QStringLiteral("Arial"), 12, true), QColor(64, 64, 64)}) {}

void Form9::Command1_Click() {
    Program& program = Program::get();
    program.ResumeMainIfLast();
    if (Game* game = program.game())
        game->popupClosed(Popup::Form9);
    unload();
}
