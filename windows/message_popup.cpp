// The message pop-up.
#include "message_popup.h"

#include "fonts.h"
#include "program.h"

Form11::Form11()
    : FramedPopup({"Form11", QSize(312, 121), QString(),
                   gameFont(QStringLiteral("MS Sans Serif"), 12, true), QColor()}) {}

void Form11::Command1_Click() {
    // A refusal gives the main window back whatever else is still open.
    unload();
    Program::get().ResumeMain();
}
