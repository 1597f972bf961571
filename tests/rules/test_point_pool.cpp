// The set-up window's point pool: what a move leaves, and how an overdraw is taken back.
#include "point_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// Passes slider values, in the order looks, smart, luck, to sliderMoved and checks the returned
// move. A total up to 150 leaves the values alone; a larger one keeps the moved slider and lowers
// the other two.
TEST(PointPool, AMoveWithinThePoolOnlyCounts) {
    const struct {
        std::array<int, 3> values;
        i16 left;
    } cases[] = {{{50, 50, 40}, 10}, {{50, 50, 50}, 0}, {{0, 0, 0}, 150}, {{49, 50, 50}, 1}};
    for (const auto& c : cases) {
        const PoolMove move = sliderMoved(c.values, Slider::luck);
        EXPECT_FALSE(move.overdrawn) << c.left;
        EXPECT_EQ(move.points_left, c.left);
        EXPECT_EQ(move.values, c.values);
    }
}

TEST(PointPool, AnOverdrawIsTakenHalfFromEachOtherSliderHalvesToEven) {
    struct Case {
        Slider moved;
        std::array<int, 3> values; // as the move left them
        std::array<int, 3> after;
        std::array<Slider, 2> corrected;
    };
    // Half the excess is rounded to even before it is subtracted, so the corrected total can miss
    // 150: excess 1 takes 0 from each and leaves 151, excess 3 takes 2 and leaves 149. With {100,
    // 100, 25} the excess 75 takes 38 from each: 100 becomes 62 and 25 stops at 0.
    const Case cases[] = {
        {Slider::looks, {51, 50, 50}, {51, 50, 50}, {Slider::smart, Slider::luck}},   // excess 1
        {Slider::looks, {52, 50, 50}, {52, 49, 49}, {Slider::smart, Slider::luck}},   // 2
        {Slider::looks, {53, 50, 50}, {53, 48, 48}, {Slider::smart, Slider::luck}},   // 3
        {Slider::looks, {55, 50, 50}, {55, 48, 48}, {Slider::smart, Slider::luck}},   // 5
        {Slider::looks, {57, 50, 50}, {57, 46, 46}, {Slider::smart, Slider::luck}},   // 7
        {Slider::looks, {100, 50, 50}, {100, 25, 25}, {Slider::smart, Slider::luck}}, // 50
        {Slider::smart, {30, 66, 60}, {27, 66, 57}, {Slider::looks, Slider::luck}},
        {Slider::luck, {30, 60, 66}, {27, 57, 66}, {Slider::smart, Slider::looks}},
        // A slider stops at 0; the part that does not fit is dropped.
        {Slider::smart, {100, 100, 25}, {62, 100, 0}, {Slider::looks, Slider::luck}},
        {Slider::luck, {100, 100, 100}, {25, 25, 100}, {Slider::smart, Slider::looks}},
    };
    for (const Case& c : cases) {
        const int total = c.values[0] + c.values[1] + c.values[2];
        SCOPED_TRACE("total " + std::to_string(total));
        const PoolMove move = sliderMoved(c.values, c.moved);
        EXPECT_TRUE(move.overdrawn);
        // The points left come from the total before the correction, so they are negative here:
        // 151 gives -1.
        EXPECT_EQ(move.points_left, 150 - total);
        EXPECT_EQ(move.values, c.after);
        // Order counts in this comparison: a luck move lists smart before looks. Both sliders are
        // listed even when the rounded half is 0.
        EXPECT_EQ(move.corrected, c.corrected);
    }
}
