// The random events' shared layout.
#include "event_popup.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EventPopup::EventPopup(const Design& design) {
    setObjectName(QString::fromLatin1(design.name));
    setClientSize(design.client.width(), design.client.height());

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(design.pictureSize);
    Picture1->setPixmap(QPixmap(design.picture));
    Picture1->setScaledContents(true);

    Label1 = new QLabel(design.text, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(design.font);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    Command1 = addButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                         [this] { Command1_Click(); });
    Command1->setFixedSize(75, 25);
    Command1->setDefault(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addWidget(Picture1, 0, Qt::AlignHCenter);
    column->addWidget(Label1, 1);
    column->addWidget(Command1, 0, Qt::AlignHCenter);
}

void EventPopup::setLabel1(const QString& text) {
    Label1->setText(text);
}

void EventPopup::systemClose() {
    if (!isUnloading())
        Command1_Click();
}
