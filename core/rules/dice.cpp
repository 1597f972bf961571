// The run's random generator.
#include "dice.h"

#include <chrono>
#include <cmath>

TimeSeededDice::TimeSeededDice() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::random_device device;
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32), device()};
    engine_.seed(seed);
}

int TimeSeededDice::Roll(int n) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // With n = 6, a draw of 0.99 gives floor(5.94) + 1 = 6 and a draw of 0 gives 1.
    return static_cast<int>(std::floor(n * uniform(engine_))) + 1;
}
