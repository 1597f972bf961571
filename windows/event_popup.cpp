// The random events' shared layout.
#include "event_popup.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// makeLabelAndOk must run before the column is filled, since the column takes Label1 and Command1.
EventPopup::EventPopup(const Design& design) : OkPopup(design.name, design.client) {
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(design.pictureSize);
    Picture1->setPixmap(QPixmap(design.picture));
    Picture1->setScaledContents(true);

    makeLabelAndOk(this, design.text, design.font);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addWidget(Picture1, 0, Qt::AlignHCenter);
    // Only the text stretches. In Form4, 173 less margins, spacing and the 75-pixel picture leaves
    // 78 for text and button.
    column->addWidget(Label1, 1);
    column->addWidget(Command1, 0, Qt::AlignHCenter);
}
