// The list's tab stops, as the player sees them: the prices of a list stand in one column.
#include "window_harness.h"

#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

namespace {

// Where each field of the row after its name starts on screen: the first dark pixel after each
// blank stretch wider than `gap`, which only a tab makes; the blanks inside a name are narrower.
QList<int> fieldStarts(const QImage& image, const QRect& rowRect, int gap) {
    const QRect row = rowRect.intersected(image.rect());
    QList<int> starts;
    int previousInk = -1;
    for (int x = row.left(); x <= row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink)
            continue;
        if (previousInk >= 0 && x - previousInk > gap)
            starts << x;
        previousInk = x;
    }
    return starts;
}

} // namespace

using ListTabStops = WindowTest;

TEST_F(ListTabStops, EveryListsPricesStandInOneColumn) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    state().heartrate = 50; // she says yes, and he can take her out
    click(main->Command[2]);
    click(main->ask_out_cmd);
    ASSERT_TRUE(main->Command[3]->isEnabled());
    QListWidget* list = main->Do_List;
    const int gap = qCeil(2.5 * QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char(' ')));
    // The gifts, the places, the jobs (pay, then whether the job is offered) and the things he
    // buys himself.
    for (const int button : {1, 3, 4, 5}) {
        click(main->Command[button]);
        SCOPED_TRACE(main->Frame1->title().toStdString());
        ASSERT_GT(list->count(), 1);
        ASSERT_TRUE(list->selectedItems().isEmpty()) << "a highlight would hide the text";
        const QImage image = list->viewport()->grab().toImage();
        const QList<int> first = fieldStarts(image, list->visualItemRect(list->item(0)), gap);
        ASSERT_FALSE(first.isEmpty());
        EXPECT_LT(first.last(), list->viewport()->width() - 40) << "the last field fits";
        for (int row = 1; row < list->count(); ++row) {
            EXPECT_EQ(fieldStarts(image, list->visualItemRect(list->item(row)), gap), first)
                << list->item(row)->text().toStdString();
        }
    }
}
