// Draws the tests write down in advance, so that a rule's outcome can be checked exactly.
#pragma once

#include "dice.h"

#include <deque>
#include <initializer_list>
#include <vector>

// Each draw takes the next scripted value; once the script is used up every draw returns
// `fallback` (or n itself when no fallback is set).
class ScriptedDice final : public Dice {
  public:
    ScriptedDice() = default;
    explicit ScriptedDice(std::initializer_list<int> draws) : script_(draws) {}
    void push(int draw) { script_.push_back(draw); }
    void setFallback(int v) { fallback_ = v; }
    int Roll(int n) override {
        asked_.push_back(n);
        if (script_.empty())
            return fallback_ != 0 ? fallback_ : n;
        const int v = script_.front();
        script_.pop_front();
        return v;
    }
    const std::vector<int>& asked() const { return asked_; } // the n of every draw, in order
    std::size_t remaining() const { return script_.size(); }

  private:
    std::deque<int> script_;
    std::vector<int> asked_;
    int fallback_ = 0;
};
