// The game-over window.
#include "game_over_window.h"

#include "fonts.h"
#include "game.h"
#include "main_window.h"
#include "pictures.h"
#include "program.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Builds the banner and its two buttons at fixed places and handles the choice between leaving the
// game over and starting again. Both handlers see to the main window first and unload this one
// last; closing the window takes the same path as OK.
Form12::Form12() {
    setObjectName(QStringLiteral("Form12"));
    setClientSize(312, 87);

    // The banner is drawn 275 by 80; the frame beside the buttons shows it whole, scaled down.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(4, 1, 228, 84);
    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Four fifths of the banner's size, 275 to 220 and 80 to 64, so the scaling keeps its
    // proportions.
    Picture1->setGeometry(4, 10, 220, 64);
    Picture1->setPixmap(windowPicture(QStringLiteral(":/design/gameover.png")));
    Picture1->setScaledContents(true);

    Command2 = addButton(this, QStringLiteral("Command2"), QStringLiteral("Play Again"),
                         [this] { Command2_Click(); });
    Command2->setGeometry(238, 14, 70, 25);
    Command2->setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));
    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    Command1->setGeometry(238, 48, 70, 25);
    Command1->setFont(gameFont(QStringLiteral("MS Sans Serif"), 8.25));
    Command1->setDefault(true);
}

void Form12::Command1_Click() {
    // The game stays over.
    Program::get().ResumeMain();
    unload();
}

void Form12::Command2_Click() {
    // A new game with the same woman.
    Program& program = Program::get();
    // Without a game there is nothing to restart or resume, and the window only unloads.
    if (Game* game = program.game()) {
        program.form1()->setFormEnabled(true);
        game->rstart_Click(program.setup());
        program.ResumeMain();
    }
    unload();
}

// An unload already under way must not run the OK handler, which would resume the main window and
// call unload() again.
void Form12::systemClose() {
    if (!isUnloading())
        Command1_Click();
}
