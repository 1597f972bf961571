// The found-money pop-up.
#include "found_money_popup.h"

#include "fonts.h"
#include "program.h"

Form6::Form6()
    : EventPopup({"Form6", QSize(304, 183), QStringLiteral(":/design/hundred.png"), QSize(252, 106),
                  QStringLiteral("You find a hundred dollar bill on the floor"),
                  gameFont(QStringLiteral("Arial"), 9.75, true)}) {}

// Unlike the OK of Form4 or Form9, this one takes no affection: it only resumes the main window
// and unloads.
void Form6::Command1_Click() {
    Program::get().ResumeMainIfLast();
    unload();
}
