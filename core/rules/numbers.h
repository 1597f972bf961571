// The game's number rules: 16-bit counters, rounding halves to even, integer parts by floor.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

using i16 = std::int16_t;

// Halves go to the even neighbour, as every rounded rule of the game expects.
inline double roundHalfEven(double v) {
    const double r = std::nearbyint(v); // default rounding mode: nearest, ties to even
    // nearbyint honours the current mode; guard against a changed mode all the same.
    const double diff = v - std::floor(v);
    if (diff == 0.5) {
        const double lo = std::floor(v);
        return std::fmod(lo, 2.0) == 0.0 ? lo : lo + 1.0;
    }
    return r;
}

// A value that would leave the 16-bit range stops at its limit: the game never ends on it.
inline i16 sat16(long long v) {
    if (v > std::numeric_limits<i16>::max())
        return std::numeric_limits<i16>::max();
    if (v < std::numeric_limits<i16>::min())
        return std::numeric_limits<i16>::min();
    return static_cast<i16>(v);
}

// A double stored into a 16-bit variable: rounded halves to even, then held in range.
inline i16 to16(double v) {
    if (std::isnan(v))
        return 0;
    const double r = roundHalfEven(v);
    if (r >= std::numeric_limits<i16>::max())
        return std::numeric_limits<i16>::max();
    if (r <= std::numeric_limits<i16>::min())
        return std::numeric_limits<i16>::min();
    return static_cast<i16>(r);
}

inline i16 add16(i16 a, long long b) {
    return sat16(static_cast<long long>(a) + b);
}
