// The line and the OK button that the event and framed pop-ups share.
#include "ok_popup.h"

#include <QLabel>
#include <QPushButton>

// Builds the shared line and OK button, and sends both a press and a system close to the derived
// class's Command1_Click. Label1 is null until makeLabelAndOk runs, so setLabel1 must come after
// it.
OkPopup::OkPopup(const char* name, QSize client) {
    setObjectName(QString::fromLatin1(name));
    setClientSize(client.width(), client.height());
}

void OkPopup::makeLabelAndOk(QWidget* labelParent, const QString& text, const QFont& font) {
    Label1 = new QLabel(text, labelParent);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    Command1->setFixedSize(75, 25);
    Command1->setDefault(true);
}

void OkPopup::setLabel1(const QString& text) {
    Label1->setText(text);
}

void OkPopup::systemClose() {
    // Without this test, a close during unloading would run the OK handler again.
    if (!isUnloading())
        Command1_Click();
}
