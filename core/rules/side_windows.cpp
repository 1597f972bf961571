// What the side windows report and what follows: the pop-ups' OKs, her complaints, the win and
// lose screens, the guide at start and its OK.
#include "game.h"

void Game::popupClosed(Popup which) {
    // Owning up costs him her affection; the meter judges the fall.
    switch (which) {
    case Popup::Form4:
        loseAffection(5);
        break;
    case Popup::Form9:
    case Popup::Form10:
        loseAffection(10);
        break;
    default:
        break;
    }
}

QString Game::complaint(Popup which) const {
    // Her name, the colon, and the text with its own blank in front.
    if (which == Popup::Form9)
        return g.Gname + QStringLiteral(":") +
               QStringLiteral(" You are IGNORING me!! You only care about work work work...");
    if (which == Popup::Form10)
        return g.Gname + QStringLiteral(":") +
               QStringLiteral(" You are getting a bit BORING!! we do the samething alot");
    return {};
}

QString Game::winScreenLoaded() {
    PlayWav(QStringLiteral("kiss.wav"));
    return QStringLiteral("OHH ... ") + g.Pname + QStringLiteral(" I Love you!!!");
}

void Game::winScreenClosed() {
    // The top-20 table takes the won game in as new and highlights it.
    g.new_score = true;
}

std::optional<NewScore> takeNewScore(ProgramState& g) {
    if (!g.new_score)
        return std::nullopt;
    g.new_score = false;
    return NewScore{g.win_name, g.win_score, g.win_days, g.win_spent};
}

void Game::loseScreenLoaded() {
    // Whichever way the game was lost, the sigh comes with the screen.
    PlayWav(QStringLiteral("sigh_m.wav"));
}

bool Game::guideDueAtStart(const std::function<std::optional<i16>()>& readSetting) {
    if (g.tute_checked == 1)
        return false; // once a run, not once a main window
    if (const std::optional<i16> setting = readSetting())
        g.tute_show = *setting;
    g.tute_checked = 1;
    return g.tute_show == 1;
}

std::optional<i16> Game::guideClosed(bool dontShowAgain) {
    if (!dontShowAgain)
        return std::nullopt;
    g.tute_show = 0;
    return g.tute_show;
}
