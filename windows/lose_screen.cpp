// The lose screen.
#include "lose_screen.h"

#include "fonts.h"
#include "game.h"
#include "program.h"

Form8::Form8()
    : FramedPopup({"Form8", QSize(337, 128),
                   QStringLiteral("Sorry Buddy !!! I guess you aren't much of a ladies man "
                                  "after all."),
                   gameFont(QStringLiteral("Arial"), 12, true), QColor(64, 64, 64)}) {
    if (Game* game = Program::get().game())
        game->loseScreenLoaded();
}

void Form8::Command1_Click() {
    // The game stays over: the next action button offers the game-over window.
    Program::get().ResumeMainIfLast();
    unload();
}
