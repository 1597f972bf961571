// Roll(n): the game's one random draw, a whole number from 1 to n.
#pragma once

#include <random>

class Dice {
  public:
    virtual ~Dice() = default;
    // The integer part of n times a uniform number in [0, 1), plus 1.
    virtual int Roll(int n) = 0;
};

// One generator for the whole run, seeded once from the time of day, so that draws made within
// one tick of the clock (the six job offers of a visit) stay independent.
class TimeSeededDice final : public Dice {
  public:
    TimeSeededDice();
    int Roll(int n) override;

  private:
    std::mt19937_64 engine_;
};
