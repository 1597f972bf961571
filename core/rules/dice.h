// Roll(n): the game's one random draw, a whole number from 1 to n.
#pragma once

#include <deque>
#include <random>
#include <vector>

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

// A scripted sequence of draws, for tests. Each draw takes the next scripted value; once the
// script is used up every draw returns `fallback` (or n itself when no fallback is set).
class ScriptedDice final : public Dice {
  public:
    ScriptedDice() = default;
    explicit ScriptedDice(std::initializer_list<int> draws) : script_(draws) {}
    void push(int draw) { script_.push_back(draw); }
    void setFallback(int v) { fallback_ = v; }
    int Roll(int n) override;
    const std::vector<int>& asked() const { return asked_; } // the n of every draw, in order
    std::size_t remaining() const { return script_.size(); }

  private:
    std::deque<int> script_;
    std::vector<int> asked_;
    int fallback_ = 0;
};
