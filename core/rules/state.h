// The state of a game: the program-wide variables and the main window's own.
#pragma once

#include "numbers.h"
#include "tables.h"

#include <QString>
#include <array>
#include <optional>

// What every window shares; one instance for the whole run, zero, empty or false at start.
struct ProgramState {
    QString Pname;
    QString Gname;
    i16 heartrate = 0;
    bool said_yes = false;
    i16 date_needed = 0;
    bool game_over = false;
    bool snd_on = false;
    bool new_score = false;
    QString win_name;
    double win_score = 0;
    i16 win_days = 0;
    qint64 win_spent = 0; // whole dollars times 10 000
    i16 tute_show = 0;
    i16 tute_checked = 0;
};

// The game the win screen's OK marked new, as the top-20 table takes it in.
struct NewScore {
    QString name;
    double score = 0;
    i16 days = 0;
    qint64 spent = 0; // whole dollars times 10 000
};
// The winning record while it is marked new; the mark goes with it, so a table takes it once.
std::optional<NewScore> takeNewScore(ProgramState& g);

// What the set-up window hands to every new game: the name box and the three sliders.
struct PlayerSetup {
    QString name_txt;
    int looks = 50;
    int smart = 50;
    int luck = 50;
};

// The main window's variables; created zero, false or empty with the window.
struct MainState {
    i16 money = 0;
    i16 day = 0;
    i16 spent = 0;
    i16 moves = 0;
    double looks = 0;
    double smart = 0; // stored 10 below the slider, shown 10 higher again
    i16 luck = 0;
    i16 questions_asked = 0;
    i16 work_count = 0;
    std::array<bool, 7> job_avail{}; // rows 1 to 6 used
    std::array<i16, 12> last_date{}; // places 1 to 11 used
    i16 date_cooldown = 0;
    i16 gift_spent = 0;
    std::array<QString, 11> girls; // rows 1 to 10 used
    TextTable<12, 4> places;       // rows 1 to 11, columns 1 to 3
    TextTable<12, 4> gifts;
    TextTable<11, 3> jobs; // rows 1 to 6, columns 1 and 2
    TextTable<12, 4> items;
    std::array<QuestionRec, 101> questions; // entries 0 to 23 used

    // What the window shows that the rules read back: the list frame and the dialogue box.
    QString listTitle; // Frame1's caption: the current action
    QStringList listRows;
    int listIndex = -1; // Do_List's selected row, -1 for none
    QString talk;       // the dialogue box Talk
};
