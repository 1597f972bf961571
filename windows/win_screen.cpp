// The win screen.
#include "win_screen.h"

#include "animation.h"

#include "fonts.h"
#include "game.h"
#include "program.h"
#include "shell.h"
#include "top20_window.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

namespace {

// Returns an empty, centred label with a fixed place; no movie is attached here, so it stays blank
// until playAnimation is given it. The parent owns it.
QLabel* animation(QWidget* parent, const char* name, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The caller gets only the inner label, to set its text; the group box around it belongs to the
// parent and is not kept in a field.
QLabel* resultLabel(QWidget* parent, const char* name, const QRect& frame, qreal points) {
    auto* box = new QGroupBox(parent);
    box->setGeometry(frame);
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(name));
    // Coordinates are relative to the box, not the window: a 333 by 40 frame gives a 325 by 30
    // label, inset 4 at the sides and bottom and 6 at the top.
    label->setGeometry(4, 6, frame.width() - 8, frame.height() - 10);
    label->setFont(gameFont(QStringLiteral("Arial"), points, true));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Form3::Form3() {
    setObjectName(QStringLiteral("Form3"));
    setClientSize(345, 386);

    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(6, 2, 333, 206);
    Label2 = new QLabel(Frame4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(6, 10, 321, 24);
    Label2->setFont(gameFont(QStringLiteral("Arial"), 9.75, true));
    Label2->setAlignment(Qt::AlignCenter);
    // Through the palette: a style sheet would polish the whole screen anew at every opening.
    QPalette banner = Label2->palette();
    banner.setColor(QPalette::WindowText, Qt::white);
    banner.setColor(QPalette::Window, QColor(255, 0, 0));
    Label2->setPalette(banner);
    // A label does not paint its own background by default, so without this the red Window colour
    // would not show.
    Label2->setAutoFillBackground(true);
    // The three places share one row with gaps of 4: 6 to 110, 114 to 219, 223 to 327, ending
    // level with the labels above and below.
    Gif89a2 = animation(Frame4, "Gif89a2", QRect(6, 40, 104, 104));
    Gif89a1 = animation(Frame4, "Gif89a1", QRect(114, 40, 105, 104));
    Gif89a3 = animation(Frame4, "Gif89a3", QRect(223, 40, 104, 104));
    Label1 = new QLabel(QStringLiteral("Well done! Looks like you landed a DAMSELLA!!! "), Frame4);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 150, 321, 50);
    Label1->setFont(gameFont(QStringLiteral("Arial"), 9.75, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    money = resultLabel(this, "money", QRect(6, 210, 333, 40), 12);
    days = resultLabel(this, "days", QRect(6, 252, 333, 40), 12);
    score = resultLabel(this, "score", QRect(6, 294, 333, 48), 14.25);

    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    Command1->setGeometry(135, 350, 75, 28);
    Command1->setDefault(true);

    // The load step.
    playAnimation(Gif89a1, QStringLiteral("couple_kiss.gif"));
    playAnimation(Gif89a2, QStringLiteral("hearts.gif"));
    playAnimation(Gif89a3, QStringLiteral("hearts.gif"));
    // With no game the banner stays empty.
    if (Game* game = Program::get().game())
        Label2->setText(game->winScreenLoaded());
}

// Overrides the SideWindow method, so a caller holding only the base type can replace the default
// text set in the constructor.
void Form3::setLabel1(const QString& text) {
    Label1->setText(text);
}

void Form3::Command1_Click() {
    // The table takes the record in as new; its OK gives the main window back, so that stays
    // disabled until then.
    Program& program = Program::get();
    if (Game* game = program.game())
        game->winScreenClosed();
    program.load<Form5>()->show();
    unload();
}

// Closing the window takes the same route as OK, so the game is still told and the table still
// opens. The check keeps a close that arrives during unloading from doing both twice.
void Form3::systemClose() {
    if (!isUnloading())
        Command1_Click();
}
