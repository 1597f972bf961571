// What the rules write to the screen: the one door from the game to its windows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The side windows that the rules open through the pop-up protocol.
enum class Popup {
    Form3,  // win screen
    Form4,  // the cat
    Form6,  // found money
    Form7,  // speeding fine
    Form8,  // lose screen
    Form9,  // she is ignored
    Form10, // she is bored
    Form11, // message
    Form12, // game over
};

enum class Label { days_lbl, money_lbl, moneyspent_lbl };

// The three result labels of the win screen.
enum class WinLabel { money, days, score };

class Screen {
  public:
    virtual ~Screen() = default;

    // A label of the main window, redrawn at once.
    virtual void setLabel(Label which, const QString& text) = 0;
    // The three stat bars, in whole numbers.
    virtual void setStats(int looks, int brains, int luck) = 0;
    // The heart column: hearts 0 to shown-1 visible, and the number beside it.
    virtual void setHearts(int shown, const QString& number) = 0;
    // Her face: the picture file in the program's folder and its tool tip.
    virtual void setFace(const QString& fileName, const QString& toolTip) = 0;
    virtual void setTalk(const QString& text) = 0;

    // The list frame: its caption (the list title), the list, its tool tip and colour.
    virtual void setListTitle(const QString& title) = 0;
    virtual void setListRows(const QStringList& rows) = 0; // an empty list clears it
    virtual void setListToolTip(const QString& tip) = 0;
    virtual void setListRed(bool red) = 0;
    virtual void setExecuteCaption(const QString& caption) = 0;
    virtual void setExecuteVisible(bool visible) = 0;
    virtual void setAskOutVisible(bool visible) = 0;
    virtual void setTakeHerOutEnabled(bool enabled) = 0;
    virtual void setSoundsChecked(bool checked) = 0;

    // Writing a win-screen label loads the win screen (its load step runs at the first write).
    virtual void setWinLabel(WinLabel which, const QString& text) = 0;
    // ShowPopup: the optional text becomes the window's Label1, the main window is disabled and
    // the window shown without blocking.
    virtual void showPopup(Popup which, const std::optional<QString>& text = std::nullopt) = 0;
    // Plays a file of the sounds folder; waitForEnd holds the game until it has ended.
    virtual void playSound(const QString& fileName, bool waitForEnd) = 0;
};
