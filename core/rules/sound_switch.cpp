// Sounds: the one way every sound is played, and the menu switch that silences them.
#include "game.h"

void Game::PlayWav(const QString& fileName) {
    if (!g.snd_on)
        return;
    // The cat is heard to its end before her pop-up opens.
    screen_.playSound(fileName, fileName == QLatin1String("cat.wav"));
}

void Game::sndenable_Click(bool checkMarkSet) {
    // The mark decides, so the menu and the switch can never drift apart for long.
    if (checkMarkSet) {
        screen_.setSoundsChecked(false);
        g.snd_on = false;
    } else {
        screen_.setSoundsChecked(true);
        g.snd_on = true;
    }
}
