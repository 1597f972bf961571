// The running program: the program-wide game variables, the loaded windows and the pop-up
// protocol that hands the main window to a side window and back.
#pragma once

#include "dice.h"
#include "score_table.h"
#include "state.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class Form1;
class Game;
class Form2;
class SideWindow;

class Program {
  public:
    static Program& get();

    // The top-20 table outlives its window: a slot the file leaves empty keeps what it held.
    ScoreTable& scoreTable() { return recs; }
    // The game the win screen's OK marked new, once, for the table to take in.
    std::optional<NewScore> takeNewScore() { return ::takeNewScore(g); }

    Dice& dice() { return *dice_; }
    void setDice(std::unique_ptr<Dice> dice); // tests script the draws; nullptr: the real one

    Form1* form1() const;
    // The running game, the one the main window shows; nullptr while it is not loaded.
    Game* game() const;
    // The main window as a window, for the side windows that give it back the focus.
    QWidget* mainWindow() const;
    // What a new game reads from the set-up window.
    PlayerSetup setup() const;
    Form2* form2() const;
    // Touching the set-up window loads it (its load step runs).
    Form2* loadForm2();
    // Shows the main window; loading it starts a game with a new woman.
    Form1* showForm1();

    // Every window that exists, shown or hidden: main window, set-up window, side windows.
    int loadedWindows() const;
    void windowLoaded(QWidget* window);
    void windowUnloaded(QWidget* window);

    // The loaded side window of class T, or nullptr.
    template <class T> T* find() const {
        for (const auto& w : loaded_)
            if (T* t = qobject_cast<T*>(w.data()))
                return t;
        return nullptr;
    }
    // A side window is a single instance: touching it loads it once.
    template <class T> T* load() {
        if (T* t = find<T>())
            return t;
        return new T();
    }

    // Writes the window's Label1 where a text is given, disables the main window and shows the
    // window without blocking.
    void ShowPopup(SideWindow* window, const std::optional<QString>& text = std::nullopt);
    // Enables and shows the main window, its focus on the control that had it when the first
    // pop-up took it over, and hands the keyboard to the window on top.
    void ResumeMain();
    // ResumeMain only while at most three windows are loaded: the main window, the hidden
    // set-up window and the closing one.
    void ResumeMainIfLast();
    // Makes the window the player answers next the active one: the side window opened last that
    // is still open, otherwise the main window while it is enabled.
    void activateTopWindow();

    // "Start New Game": the main window goes (and the set-up window with it), a freshly loaded
    // set-up window opens with the focus in its name box.
    void startOver();
    // Closes every side window without running its OK; the game they belonged to is gone.
    void unloadSideWindows();

    // Tests: every window closed, the variables and the top-20 table as at program start.
    void reset();

    // The program ends when its last window has gone; main() turns this on, tests leave it off.
    bool quitWithLastWindow = false;

  private:
    friend class Form1;      // its game plays on the program-wide variables
    friend class WindowTest; // the window tests set them as a game would

    ProgramState g; // the program-wide variables of the game
    ScoreTable recs;

    Program();
    void quitWhenNoWindowIsLeft();

    std::unique_ptr<Dice> dice_;
    QList<QPointer<QWidget>> loaded_;
    QPointer<Form1> form1_;
    QPointer<Form2> form2_;
    QPointer<QWidget> heldFocus_; // the main window's control that had the focus at ShowPopup
    bool unloadingAll_ = false;   // every side window goes: none is to be activated
};
