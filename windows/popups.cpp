// The side windows that the rules open, by name.
#include "popups.h"

#include "bored_popup.h"
#include "cat_popup.h"
#include "found_money_popup.h"
#include "game.h"
#include "game_over_window.h"
#include "ignored_popup.h"
#include "lose_screen.h"
#include "message_popup.h"
#include "program.h"
#include "speeding_fine_popup.h"
#include "win_screen.h"

#include <QLabel>

// Turns the rules' pop-up names into windows. loadPopup picks the window class for a Popup value
// and has Program load it, without showing it. complaintOf and setWinLabel carry text the other
// way, from the running game into the windows. They all go through the single Program object.
SideWindow* loadPopup(Popup which) {
    Program& program = Program::get();
    switch (which) {
    case Popup::Form3:
        return program.load<Form3>();
    case Popup::Form4:
        return program.load<Form4>();
    case Popup::Form6:
        return program.load<Form6>();
    case Popup::Form7:
        return program.load<Form7>();
    case Popup::Form8:
        return program.load<Form8>();
    case Popup::Form9:
        return program.load<Form9>();
    case Popup::Form10:
        return program.load<Form10>();
    case Popup::Form11:
        return program.load<Form11>();
    case Popup::Form12:
        return program.load<Form12>();
    }
    // Reached only by a value outside the cases above; ShowPopup ignores a null window.
    return nullptr;
}

QString complaintOf(Popup which) {
    const Game* game = Program::get().game();
    // With no main window there is no game to ask, so the complaint is empty.
    return game ? game->complaint(which) : QString();
}

void setWinLabel(WinLabel which, const QString& text) {
    Form3* form3 = Program::get().load<Form3>();
    // Anything other than money or days lands in score.
    QLabel* label = which == WinLabel::money  ? form3->money
                    : which == WinLabel::days ? form3->days
                                              : form3->score;
    label->setText(text);
}
