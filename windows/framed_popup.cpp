// The framed pop-ups' shared layout.
#include "framed_popup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FramedPopup::FramedPopup(const Design& design) : OkPopup(design.name, design.client) {
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    makeLabelAndOk(Frame1, design.text, design.font);
    if (design.colour.isValid()) {
        // Through the palette: a style sheet would polish the pop-up anew at every opening.
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, design.colour);
        Label1->setPalette(palette);
    }
    auto* inside = new QVBoxLayout(Frame1);
    inside->setContentsMargins(6, 4, 6, 4);
    inside->addWidget(Label1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 6);
    column->setSpacing(4);
    column->addWidget(Frame1, 1);
    column->addWidget(Command1, 0, Qt::AlignHCenter);
}
