// The speeding-fine pop-up.
#include "speeding_fine_popup.h"

#include "fonts.h"
#include "program.h"

// Announces the speeding fine; its button calls ResumeMainIfLast before unload, while this window
// still counts among the loaded ones.
Form7::Form7()
    : EventPopup({"Form7", QSize(265, 213), QStringLiteral(":/design/police.png"), QSize(250, 126),
                  QStringLiteral("You got pulled over for speeding. You get a $60 fine!!!"),
                  gameFont(QStringLiteral("Arial"), 9.75, true)}) {}

void Form7::Command1_Click() {
    Program::get().ResumeMainIfLast();
    unload();
}
