// The set-up window's point pool: 150 points shared over looks, smarts and luck.
#pragma once

#include "numbers.h"

#include <array>

// The three sliders, in the window's order; each holds 0 to 100.
enum class Slider { looks, smart, luck };

struct PoolMove {
    static constexpr int pool = 150;

    i16 points_left = 0;               // 150 less the total the move left
    bool overdrawn = false;            // then the points label keeps its text
    std::array<Slider, 2> corrected{}; // the two others, in the order they are lowered
    std::array<int, 3> values{};       // looks, smarts, luck once corrected
};

// A move of the player's: the three values as the move left them, and the one he moved. An
// overdraw is taken from the two others, half the excess each, halves to the even neighbour,
// so an odd excess leaves a point over or under; a slider stops at 0 and the part of its
// correction that does not fit is dropped.
PoolMove sliderMoved(const std::array<int, 3>& values, Slider moved);
