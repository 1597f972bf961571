// The point pool shown as it empties and fills again under the player's keys.
#include "window_harness.h"

#include <QLabel>

using PointPool = WindowTest;

// Going back to a total of exactly 150 must count as an empty pool, not as an overdraw.
TEST_F(PointPool, BackToExactlyOneHundredAndFiftyShowsNoPointsLeft) {
    Form2* form2 = openSetup();
    form2->looks_sld->setFocus();
    // The looks slider goes 50, 45, 40, 45, 50, 49, 50.
    const std::pair<Qt::Key, const char*> moves[] = {
        {Qt::Key_PageDown, "Points Left:5"}, {Qt::Key_PageDown, "Points Left:10"},
        {Qt::Key_PageUp, "Points Left:5"},   {Qt::Key_PageUp, "Points Left:0"},
        {Qt::Key_Left, "Points Left:1"},     {Qt::Key_Right, "Points Left:0"},
    };
    for (const auto& [key, label] : moves) {
        QTest::keyClick(form2->looks_sld, key);
        EXPECT_EQ(form2->points->text(), label);
    }
    // Had the refill counted as overdrawn, smarts and luck would have been lowered.
    EXPECT_EQ(form2->looks_sld->value(), 50);
    EXPECT_EQ(form2->smart_sld->value(), 50);
    EXPECT_EQ(form2->luck_sld->value(), 50);
}
