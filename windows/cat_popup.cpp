// The cat pop-up.
#include "cat_popup.h"

#include "fonts.h"
#include "game.h"
#include "program.h"

Form4::Form4()
    : EventPopup({"Form4", QSize(189, 173), QStringLiteral(":/design/cat_fluffy.png"),
                  QSize(96, 75), QStringLiteral("OOPS!! You Stepped on her precious FELIX"),
                  gameFont(QStringLiteral("MS Sans Serif"), 9.75, true)}) {}

void Form4::Command1_Click() {
    Program& program = Program::get();
    program.ResumeMainIfLast();
    // The points go now, so a fall below 1 opens the lose screen over a main window given back.
    if (Game* game = program.game())
        game->popupClosed(Popup::Form4);
    unload();
}
