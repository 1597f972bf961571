// Form1, the main window: where the whole game is played. It shows what the rules write and
// forwards every press to them.
#pragma once

#include "form_enabling.h"
#include "game.h"

#include <QMainWindow>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class Form1 : public QMainWindow, public Screen {
    Q_OBJECT
  public:
    Form1();
    ~Form1() override;

    Game& game() { return game_; }
    // What a new game reads from the set-up window.
    PlayerSetup setup() const;
    // Closes the main window; the set-up window goes with it.
    void unload();
    // Puts the keyboard focus on `held` where a player can still use it, otherwise on the
    // control a player goes to next (the list while it holds rows, else its action button).
    void giveFocusBack(QWidget* held);
    // Disabled while a side window holds the game: it takes no input and keeps its look.
    bool isFormEnabled() const { return enabling_.isEnabled(); }
    void setFormEnabled(bool enabled) { enabling_.setEnabled(enabled); }
    const FormEnabling& enabling() const { return enabling_; }

    // Screen: what the rules show.
    void setLabel(Label which, const QString& text) override;
    void setStats(int looks, int brains, int luck) override;
    void setHearts(int shown, const QString& number) override;
    void setFace(const QString& fileName, const QString& toolTip) override;
    void setTalk(const QString& text) override;
    void setListTitle(const QString& title) override;
    void setListRows(const QStringList& rows) override;
    void setListToolTip(const QString& tip) override;
    void setListRed(bool red) override;
    void setExecuteCaption(const QString& caption) override;
    void setExecuteVisible(bool visible) override;
    void setAskOutVisible(bool visible) override;
    void setTakeHerOutEnabled(bool enabled) override;
    void setSoundsChecked(bool checked) override;
    void setWinLabel(WinLabel which, const QString& text) override;
    void showPopup(Popup which, const std::optional<QString>& text) override;
    void playSound(const QString& fileName, bool waitForEnd) override;

    // Controls, named as the game names them.
    QGroupBox* Frame1 = nullptr;
    QListWidget* Do_List = nullptr;
    QPlainTextEdit* Talk = nullptr;
    QPushButton* cmd_ok = nullptr;
    QPushButton* ask_out_cmd = nullptr;
    std::array<QToolButton*, 6> Command{}; // Command[1] to Command[5]
    QLabel* days_lbl = nullptr;
    QLabel* money_lbl = nullptr;
    QLabel* moneyspent_lbl = nullptr;
    QLabel* heart_rate = nullptr;
    QLabel* Picture7 = nullptr;
    std::array<QLabel*, 21> heart{};
    QProgressBar* looksSTAT = nullptr;
    QProgressBar* brainsSTAT = nullptr;
    QProgressBar* luckSTAT = nullptr;
    QLineEdit* txtUrl = nullptr;
    QAction* sndenable = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildActionButtons(QWidget* client);
    void buildPanels(QWidget* client);
    void buildHearts(QWidget* client);
    void buildDialogueAndList(QWidget* client);
    void buildStatBars(QWidget* client);
    void buildMenus();
    void connectRowClick();
    int selectedRow() const; // Do_List's highlighted row, -1 for none
    void prepareSpeakers();

    // Keyboard focus.
    bool takesFocus(const QWidget* control) const;
    QWidget* nextFocus() const;
    QWidget* listButton() const; // the action button whose list is the current one
    // Hides a button of the list frame; the focus it had goes where the player goes next.
    void hideButton(QPushButton* button);

    // Menu handlers.
    void newgame_Click();
    void rstart_Click();
    void exit_Click();
    void hscores_Click();
    void sndenable_Click();
    void qsg_Click();
    void onlinehelp_Click();
    void about_Click();

    // Window events.
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();

    FormEnabling enabling_{this};
    Game game_;
    bool unloading_ = false;
    bool pressChangedRow_ = false; // the mouse press under way has moved the chosen row
};
