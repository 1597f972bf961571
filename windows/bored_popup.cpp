// Her complaint that he bores her.
#include "bored_popup.h"

#include "fonts.h"
#include "game.h"
#include "popups.h"
#include "program.h"

Form10::Form10()
    : FramedPopup({"Form10", QSize(312, 153), complaintOf(Popup::Form10),
                   gameFont(QStringLiteral("MS Sans Serif"), 12, true), QColor()}) {}

void Form10::Command1_Click() {
    Program& program = Program::get();
    // Here the points go first: a lose screen they open is counted, and keeps the main window
    // disabled until its own OK.
    if (Game* game = program.game())
        game->popupClosed(Popup::Form10);
    program.ResumeMainIfLast();
    unload();
}
