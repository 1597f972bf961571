// The random events' shared layout.
#include "event_popup.h"

#include "pictures.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The margin round the client area and the gap between picture, line and OK.
constexpr int margin = 6, gap = 4;
} // namespace

EventPopup::EventPopup(const Design& design) : OkPopup(design.name, design.client) {
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(design.pictureSize);
    Picture1->setPixmap(windowPicture(design.picture));
    Picture1->setScaledContents(true);

    makeLabelAndOk(this, design.text, design.font);

    // Placed once in the fixed client area, where a centred column would put them: a layout
    // measures the wrapped line again at every opening.
    const QSize client = design.client;
    const QSize picture = design.pictureSize;
    const QSize ok = Command1->size();
    const int width = client.width() - 2 * margin;
    Picture1->move(margin + (width - picture.width()) / 2, margin);
    const int lineTop = margin + picture.height() + gap;
    const int okTop = client.height() - margin - ok.height();
    Label1->setGeometry(margin, lineTop, width, okTop - gap - lineTop);
    Command1->move(margin + (width - ok.width()) / 2, okTop);
}
