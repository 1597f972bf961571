// The rules of the game: the main window's state and every rule that changes it.
#pragma once

#include "dice.h"
#include "screen.h"
#include "state.h"

#include <functional>
#include <optional>

// List titles: the caption of the list frame names the current action.
namespace titles {
inline const QString gifts = QStringLiteral("Things to Get");
inline const QString questions = QStringLiteral("Things to ask her");
inline const QString places = QStringLiteral("Places to Go");
inline const QString jobs = QStringLiteral("Job Noticeboard");
inline const QString items = QStringLiteral("Things to Buy");
} // namespace titles

class Game {
  public:
    Game(ProgramState& program, Screen& screen, Dice& dice)
        : g(program), screen_(screen), dice_(dice) {}

    ProgramState& g; // the program-wide variables
    MainState m;     // the main window's variables

    int Roll(int n) { return dice_.Roll(n); }

    // New game and stats.
    void Form_Load(const PlayerSetup& setup); // Restart(true), then updatestats
    void Restart(bool newgirl, const PlayerSetup& setup);
    void ChangeFace();
    void updatestats();

    // The main window's buttons and list.
    void Command1_Click(); // Buy A Gift
    void Command2_Click(); // Call Her
    void Command3_Click(); // Take Her Out
    void Command4_Click(); // Go to Work
    void Command5_Click(); // Go Shopping
    void Do_List_Click(int index);
    void ask_out_cmd_MouseDown();
    void ask_out_cmd_MouseUp();
    void ask_out_cmd_Click();
    void cmd_ok_Click();

    // The heart meter, which wins and loses the game.
    void display_heart(i16 hr);

    // Money, days and the interruptions.
    void AddMoney(i16 amount);
    void AddDays(i16 ndays);
    void Complain(const QString& kind);
    void SpeedingFine();
    void FoundMoney();
    void CatAccident();

    // The execute button's branches, one for each list.
    void placesBranch();
    void questionBranch();
    void giftBranch();
    void BuyOffCheck();
    void jobBranch();
    void shoppingBranch();

    // Sounds.
    void PlayWav(const QString& fileName);
    void sndenable_Click(bool checkMarkSet); // the mark as it stood before the click

    // Play Again, of the menu and of the game-over window: the same woman again.
    void rstart_Click(const PlayerSetup& setup);

    // What the side windows report. A pop-up's OK: what it costs her (the cat 5, a complaint
    // 10), judged by the heart meter.
    void popupClosed(Popup which);
    // Her complaint that a complaint pop-up's load step writes: her name in front.
    QString complaint(Popup which) const;
    // The win screen's load step: the kiss, and her love line for him.
    QString winScreenLoaded();
    // The win screen's OK: the won game goes into the top-20 table as new.
    void winScreenClosed();
    // The lose screen's load step: her sigh.
    void loseScreenLoaded();
    // The main window's activation: whether the guide opens over it. Only the first of a run
    // looks, at the setting that readSetting gives; one that cannot be read counts as 0.
    bool guideDueAtStart(const std::function<std::optional<i16>()>& readSetting);
    // The guide's OK: with "Don't show this again" ticked the setting becomes 0, and is what
    // the guide stores; otherwise nothing is stored.
    std::optional<i16> guideClosed(bool dontShowAgain);

  private:
    // Her affection falls by the points, and the meter shows and judges it.
    void loseAffection(i16 points);
    void setTalk(const QString& text);
    void setList(const QStringList& rows);
    void message(const QString& text); // the message pop-up Form11 with its text

    // A paid date: its place's own rules, leaving her affection changed and giving her words.
    QString movieDate();
    QString ordinaryDate(int row);
    void dateBoredom(int row);

    // The action buttons' shared steps: the opening checks (false once the game is over) and
    // the list they open.
    bool startAction(const QString& listTip);
    void openList(const QString& title, const QString& caption, const QString& talk,
                  const QStringList& rows);

    Screen& screen_;
    Dice& dice_;
};
