// The framed pop-ups' shared layout.
#include "framed_popup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FramedPopup::FramedPopup(const Design& design) {
    setObjectName(QString::fromLatin1(design.name));
    setClientSize(design.client.width(), design.client.height());

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(design.text, Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(design.font);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    if (!design.colour.isEmpty())
        Label1->setStyleSheet(QStringLiteral("color: %1;").arg(design.colour));
    auto* inside = new QVBoxLayout(Frame1);
    inside->setContentsMargins(6, 4, 6, 4);
    inside->addWidget(Label1);

    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    Command1->setFixedSize(75, 25);
    Command1->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 6);
    column->setSpacing(4);
    column->addWidget(Frame1, 1);
    column->addWidget(Command1, 0, Qt::AlignHCenter);
}

void FramedPopup::setLabel1(const QString& text) {
    Label1->setText(text);
}

void FramedPopup::systemClose() {
    if (!isUnloading())
        Command1_Click();
}
