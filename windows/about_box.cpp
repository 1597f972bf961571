// The about box: the title picture, the maker's notice, the logo that opens the maker's page.
#include "about_box.h"

#include "fonts.h"
#include "pictures.h"
#include "program.h"
#include "web_page.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {
// The notice lines sit under the title lettering, in the left part of the picture.
constexpr int noticeWidth = 262;

// The parent owns the label. Each line is 16 pixels high and centred across noticeWidth, so
// callers choose only its top; tops of 90 and 106 stack two lines without a gap.
QLabel* noticeLine(QWidget* parent, const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, top, noticeWidth, 16);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(gameFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(blue);
    return label;
}
} // namespace

Form13::Form13() {
    setObjectName(QStringLiteral("Form13"));
    setClientSize(401, 168);

    // Created before its siblings because Qt stacks later children on top: made last, it would
    // cover the notice, the button and the logo area.
    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(0, 0, 401, 168);
    Picture2->setAutoFillBackground(true);
    QPalette white = Picture2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture2->setPalette(white);
    Picture2->setPixmap(windowPicture(QStringLiteral(":/design/about.png")));
    Picture2->setScaledContents(true);

    Label2 = noticeLine(this, "Label2", QStringLiteral("Copyright (c) 2026 Heartbeat Games"), 90);
    Label1 = noticeLine(this, "Label1", QStringLiteral("All rights reserved."), 106);

    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    // Centred under the notice lines: (262 - 81) / 2 gives 90 in whole pixels, so the button spans
    // x 90 to 170.
    Command1->setGeometry((noticeWidth - 81) / 2, 130, 81, 25);
    Command1->setDefault(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(274, 6, 121, 156);
    const QPixmap hand(QStringLiteral(":/design/hand.png"));
    // The hot spot (9, 1) is a pixel of the hand picture; if that picture fails to load, the stock
    // pointing hand takes over.
    Image1->setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 9, 1));
    // A QLabel has no click signal, so its mouse events are caught in eventFilter.
    Image1->installEventFilter(this);

    txtUrl = new QLineEdit(QStringLiteral(SWOON_MAKER_URL), this);
    txtUrl->setObjectName(QStringLiteral("txtUrl"));
    txtUrl->hide();
}

bool Form13::eventFilter(QObject* watched, QEvent* event) {
    // A click is a press and a release of the left button over the area.
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress)
        return true;
    // Qt sends the release to the label that took the press, even when the pointer has left it.
    // The position is relative to the label, so letting go at x = 130 falls outside its 121 pixels
    // and opens nothing.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Image1->rect().contains(mouse->position().toPoint()))
            Image1_Click();
        return true;
    }
    return SideWindow::eventFilter(watched, event);
}

void Form13::Command1_Click() {
    Program::get().ResumeMain();
    unload();
}

void Form13::Image1_Click() {
    OpenWebPage(txtUrl->text(), this);
}

// Takes the same path as OK, so the main window is resumed here too.
void Form13::systemClose() {
    Command1_Click();
}
