// The list's tab stops, as the player sees them: the prices of a list stand in one column.
#include "window_harness.h"

#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

namespace {

// Where the row's last column of text starts on screen: the first dark pixel after the widest
// blank stretch, which is the tab's; the blanks inside a name are narrower.
int lastColumnStart(const QImage& image, const QRect& row) {
    int previousInk = -1;
    int widestGap = 0;
    int start = -1;
    for (int x = row.left(); x <= row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink)
            continue;
        if (previousInk >= 0 && x - previousInk > widestGap) {
            widestGap = x - previousInk;
            start = x;
        }
        previousInk = x;
    }
    return start;
}

} // namespace

using ListTabStops = WindowTest;

TEST_F(ListTabStops, EveryRowsPriceStartsAtTheSameX) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    QListWidget* list = main->Do_List;
    for (const int button : {1, 5}) { // the gifts, and the things he buys himself
        click(main->Command[button]);
        SCOPED_TRACE(main->Frame1->title().toStdString());
        ASSERT_GT(list->count(), 1);
        ASSERT_TRUE(list->selectedItems().isEmpty()) << "a highlight would hide the text";
        const QImage image = list->viewport()->grab().toImage();
        const int first = lastColumnStart(image, list->visualItemRect(list->item(0)));
        ASSERT_GT(first, 0);
        for (int row = 1; row < list->count(); ++row) {
            EXPECT_EQ(lastColumnStart(image, list->visualItemRect(list->item(row))), first)
                << list->item(row)->text().toStdString();
        }
    }
}
