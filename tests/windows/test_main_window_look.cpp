// The windows' look: colours from the palette, frames with their captions on their borders, the
// heart column.
#include "caption_frame.h"
#include "window_harness.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QToolButton>

using MainWindowLook = WindowTest;

namespace {
// The row of the frame's top border: the first row, from the top, whose middle pixel differs
// from the window's background.
int topBorderRow(QWidget* frame) {
    // Renders the frame with its children, so row 0 is the frame's own top edge, wherever the
    // frame sits in the window.
    const QImage shot = frame->grab().toImage();
    const QColor background = frame->palette().color(QPalette::Window);
    // The caption must end before the middle, otherwise its letters would be taken for the border.
    const int x = shot.width() / 2;
    for (int y = 0; y < shot.height(); ++y)
        if (shot.pixelColor(x, y) != background)
            return y;
    // The whole middle column has the background colour, so no border was found. Callers check for
    // a row of at least 0.
    return -1;
}
} // namespace

// A group box may make room for a title once it has one, which would push the border and the list
// down. The frame is therefore measured with its caption still empty and again after a list is
// opened.
TEST_F(MainWindowLook, TheListFrameKeepsItsBorderWhenItsCaptionIsSet) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    const int before = topBorderRow(main->Frame1);
    ASSERT_GE(before, 0);
    const QRect listBefore = main->Do_List->geometry();
    click(main->Command[1]);
    ASSERT_EQ(main->Frame1->title(), "Things to Get");
    EXPECT_EQ(topBorderRow(main->Frame1), before);
    EXPECT_EQ(main->Do_List->geometry(), listBefore);
    // The caption stands on the border, not above it.
    const int captionHeight = main->Frame1->fontMetrics().height();
    EXPECT_LT(before, captionHeight);
    // Row 0 would put the border along the frame's top edge, with no part of the caption above it.
    EXPECT_GT(before, 0);
}

// The same rule as for the list frame: the border lies below the top edge but within the height of
// one line of caption text.
TEST_F(MainWindowLook, TheSetupWindowsCaptionsStandOnTheirFrames) {
    Form2* form2 = openSetup();
    for (const char* name : {"Frame1", "Frame2"}) {
        SCOPED_TRACE(name);
        // Looked up by object name, so renaming a frame in the set-up window breaks this lookup.
        auto* frame = form2->findChild<QGroupBox*>(QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr);
        // Without a caption, the position of the border would prove nothing.
        ASSERT_FALSE(frame->title().isEmpty());
        const int border = topBorderRow(frame);
        EXPECT_GT(border, 0);
        EXPECT_LT(border, frame->fontMetrics().height());
    }
}

TEST_F(MainWindowLook, ColoursComeFromThePalette) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    struct Case {
        QWidget* widget;
        QPalette::ColorRole role;
        QColor colour;
    };
    const Case cases[] = {
        {main->cmd_ok, QPalette::Button, QColor(192, 192, 255)},
        {main->days_lbl, QPalette::Window, QColor(192, 192, 255)},
        {main->days_lbl, QPalette::WindowText, QColor(64, 64, 64)},
        {main->money_lbl, QPalette::Window, QColor(192, 255, 192)},
        {main->heart_rate, QPalette::WindowText, QColor(192, 0, 0)},
        {main->moneyspent_lbl, QPalette::WindowText, QColor(0, 128, 0)},
        {main->Do_List, QPalette::Base, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.widget->objectName()));
        EXPECT_EQ(c.widget->palette().color(c.role), c.colour);
    }
    // A style sheet can override the palette, and the colours checked above would then not be the
    // ones painted. The search goes through nested children too.
    for (QWidget* w : main->findChildren<QWidget*>())
        EXPECT_TRUE(w->styleSheet().isEmpty()) << qPrintable(w->objectName());
    EXPECT_TRUE(main->cmd_ok->font().bold());
}

TEST_F(MainWindowLook, TheHeartNumberLeavesTheColumnsBorderWhole) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    // The number is a child of the column label and is painted over it, so an opaque background
    // could cover the column's edge.
    auto* column = qobject_cast<QLabel*>(main->heart_rate->parentWidget());
    ASSERT_NE(column, nullptr);
    const QImage shot = column->grab().toImage();
    // The corner pixel serves as the reference for the border colour. It must differ from white,
    // or a column without a border would pass.
    const QColor border = shot.pixelColor(0, 0);
    ASSERT_NE(border, QColor(Qt::white));
    // Relative to the column, so its rows can be used directly in the column's picture.
    const QRect number = main->heart_rate->geometry();
    for (int y = number.top(); y <= number.bottom(); ++y)
        EXPECT_EQ(shot.pixelColor(0, y), border) << "row " << y;
}

// A pop-up disables the main window: it takes no input, and looks as it did, as on the desktop
// the game was designed for: no control greys, her face and the panels keep their colours.
TEST_F(MainWindowLook, TheWindowLooksAsItDidWhileAPopupHoldsIt) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    click(main->Command[1]); // a list to show
    const QImage before = main->grab().toImage();
    main->showPopup(Popup::Form6, std::nullopt);
    settle();
    ASSERT_FALSE(main->isFormEnabled());
    EXPECT_TRUE(main->grab().toImage() == before);
}

// The execute button's face shows its light blue as it is, with and without the focus.
TEST_F(MainWindowLook, TheExecuteButtonsFaceIsItsLightBlue) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    click(main->Command[1]);
    clickRow(main->Do_List, 0);
    QPushButton* button = main->cmd_ok;
    ASSERT_TRUE(button->isVisible());
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        if (focused)
            button->setFocus();
        const QImage shot = button->grab().toImage();
        int blue = 0;
        for (int y = 2; y < shot.height() - 2; ++y)
            for (int x = 2; x < shot.width() - 2; ++x)
                blue += shot.pixel(x, y) == qRgb(192, 192, 255) ? 1 : 0;
        EXPECT_GT(blue, (shot.width() - 4) * (shot.height() - 4) / 2) << "most of the face";
    }
}
