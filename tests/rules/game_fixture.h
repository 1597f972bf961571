// A game with a recording screen and scripted draws, for the rule tests.
#pragma once

#include "recording_screen.h"
#include "scripted_dice.h"

#include <gtest/gtest.h>

class GameFixture : public ::testing::Test {
  protected:
    ProgramState program;
    RecordingScreen screen;
    ScriptedDice dice;
    Game game{program, screen, dice};

    // A fresh game as the set-up window's START gives it: face, name and date_needed drawn
    // from the script (by default face 1, Samantha, date_needed 21), then the log is cleared.
    void start(PlayerSetup setup = {"Bob", 50, 50, 50}, int face = 1, int name = 1,
               int needed = 1) {
        dice.push(face);
        dice.push(name);
        dice.push(needed);
        game.Form_Load(setup);
        screen.clearLog();
    }
};
