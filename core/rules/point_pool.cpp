// The point pool of the set-up window.
#include "point_pool.h"

#include <algorithm>

namespace {

std::size_t at(Slider s) {
    // The enum's order doubles as the index into values.
    return static_cast<std::size_t>(s);
}

// Which two sliders a move corrects, first and second.
std::array<Slider, 2> othersOf(Slider moved) {
    switch (moved) {
    case Slider::looks:
        return {Slider::smart, Slider::luck};
    case Slider::smart:
        return {Slider::looks, Slider::luck};
    case Slider::luck:
        break;
    }
    return {Slider::smart, Slider::looks};
}

} // namespace

PoolMove sliderMoved(const std::array<int, 3>& values, Slider moved) {
    PoolMove move;
    move.values = values;
    move.corrected = othersOf(moved);
    const int total = values[0] + values[1] + values[2];
    // Taken before any correction, so an overdraw stays negative here: a total of 180 gives -30.
    move.points_left = sat16(PoolMove::pool - total);
    if (move.points_left >= 0)
        return move;
    move.overdrawn = true;
    // An excess of 5 halves to 2.5 and rounds to 2, leaving a total of 151; an excess of 3 rounds
    // 1.5 up to 2, leaving 149.
    const int half = static_cast<int>(roundHalfEven((total - PoolMove::pool) / 2.0));
    for (Slider s : move.corrected)
        move.values[at(s)] = std::max(0, values[at(s)] - half);
    return move;
}
