// Taking a job from the noticeboard.
#include "game.h"

void Game::jobBranch() {
    const int row = m.listIndex + 1;
    if (row < 1 || row > 6)
        return; // no job chosen: the press only counts as a move

    // The brains each job asks for, on the stored value (ten below the one shown).
    static const int requirement[7] = {0, 0, 25, 45, 65, 75, 85};
    bool paid = false;
    if (!m.job_avail[row]) {
        message(QStringLiteral("Can't you see that this job is NOT available today!!"));
    } else if (row == 1 || m.smart > requirement[row]) {
        AddMoney(to16(m.jobs[row][2].toDouble()));
        paid = true;
    } else {
        PlayWav(QStringLiteral("laff.wav"));
        message(QStringLiteral("I think my grandma's more qualified!!!"));
    }
    // A refusal leaves the board open for another try in the same visit.
    if (paid) {
        PlayWav(QStringLiteral("money.wav"));
        setList({});
    }
}
