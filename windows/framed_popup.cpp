// The framed pop-ups' shared layout.
#include "framed_popup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The frame's margins in the client area, the OK button's height and the gap above it.
constexpr int side = 6, top = 2, bottom = 6, gap = 4;
} // namespace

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
    // Placed once in the fixed client area, where a column of frame and OK would put them: a
    // layout measures the wrapped line again at every opening.
    const QSize client = design.client;
    const QSize ok = Command1->size();
    const int width = client.width() - 2 * side;
    Frame1->setGeometry(side, top, width, client.height() - top - bottom - gap - ok.height());
    Command1->move(side + (width - ok.width()) / 2, client.height() - bottom - ok.height());
    Label1->setGeometry(Frame1->contentsRect().adjusted(6, 4, -6, -4));
}
