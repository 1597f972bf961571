// A screen that remembers every call the rules make, in order, for the rule tests.
#pragma once

#include "game.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// Stands in for the game's screen and keeps two records of what the rules do to it. Each call
// overwrites the value now shown and adds a line to one shared log, so a test can check either the
// final state or the exact order of events. Popups and sounds also go into lists of their own, for
// tests that don't care what happened in between. Clearing the log empties those three lists but
// leaves the shown values, so a test can drop the noise of the set-up and still read what is on
// screen.
struct RecordingScreen final : Screen {
    // Every call as one line, e.g. "popup Form11 You ain't got the dough Bro!", "sound cat.wav
    // wait", "label money_lbl Bank Balance: $45", "talk ...".
    QStringList calls;

    // The last value of everything shown.
    std::map<Label, QString> labels;
    // -1 means that the rules have not set the value yet, which differs from a bar set to 0.
    int looksBar = -1, brainsBar = -1, luckBar = -1;
    int hearts = -1;
    QString heartNumber;
    QString face, faceTip, talkText, listTitle, listTip, executeCaption;
    QStringList listRows;
    bool listRed = false, executeVisible = false, askOutVisible = false;
    bool takeHerOutEnabled = false, soundsChecked = false;
    std::map<WinLabel, QString> winLabels;
    QStringList popups; // "Form11: text" or "Form12"
    QStringList sounds; // file names, "cat.wav" alike

    static QString name(Label l) {
        switch (l) {
        case Label::days_lbl:
            return "days_lbl";
        case Label::money_lbl:
            return "money_lbl";
        case Label::moneyspent_lbl:
            return "moneyspent_lbl";
        }
        return {};
    }
    static QString name(Popup p) {
        // The popup's numeric value is the index, so the names must stand in the order in which
        // Popup declares them. A popup added there needs its name here at the same place, or the
        // log would show a wrong name or read past the array.
        static const char* names[] = {"Form3", "Form4",  "Form6",  "Form7", "Form8",
                                      "Form9", "Form10", "Form11", "Form12"};
        return names[static_cast<int>(p)];
    }
    static QString name(WinLabel w) {
        switch (w) {
        case WinLabel::money:
            return "money";
        case WinLabel::days:
            return "days";
        case WinLabel::score:
            return "score";
        }
        return {};
    }

    void setLabel(Label which, const QString& text) override {
        // Looking up a label that was never set gives an empty string, since the map creates the
        // entry on access.
        labels[which] = text;
        calls << "label " + name(which) + " " + text;
    }
    void setStats(int looks, int brains, int luck) override {
        looksBar = looks, brainsBar = brains, luckBar = luck;
        calls << QString("stats %1 %2 %3").arg(looks).arg(brains).arg(luck);
    }
    void setHearts(int shown, const QString& number) override {
        hearts = shown, heartNumber = number;
        calls << QString("hearts %1 %2").arg(shown).arg(number);
    }
    void setFace(const QString& fileName, const QString& toolTip) override {
        face = fileName, faceTip = toolTip;
        calls << "face " + fileName + " " + toolTip;
    }
    void setTalk(const QString& text) override {
        talkText = text;
        calls << "talk " + text;
    }
    void setListTitle(const QString& title) override {
        listTitle = title;
        calls << "title " + title;
    }
    void setListRows(const QStringList& rows) override {
        listRows = rows;
        // The log holds just the number of rows, which keeps it short; tests that need the texts
        // read listRows.
        calls << QString("rows %1").arg(rows.size());
    }
    void setListToolTip(const QString& tip) override {
        listTip = tip;
        calls << "listtip " + tip;
    }
    void setListRed(bool red) override {
        listRed = red;
        // A flag is logged as 1 or 0, so tests must look for "listred 1" and not "listred true".
        // The other on/off calls follow the same form.
        calls << QString("listred %1").arg(red);
    }
    void setExecuteCaption(const QString& caption) override {
        executeCaption = caption;
        calls << "execute " + caption;
    }
    void setExecuteVisible(bool visible) override {
        executeVisible = visible;
        calls << QString("executevisible %1").arg(visible);
    }
    void setAskOutVisible(bool visible) override {
        askOutVisible = visible;
        calls << QString("askout %1").arg(visible);
    }
    void setTakeHerOutEnabled(bool enabled) override {
        takeHerOutEnabled = enabled;
        calls << QString("takeherout %1").arg(enabled);
    }
    void setSoundsChecked(bool checked) override {
        soundsChecked = checked;
        calls << QString("soundschecked %1").arg(checked);
    }
    void setWinLabel(WinLabel which, const QString& text) override {
        winLabels[which] = text;
        calls << "winlabel " + name(which) + " " + text;
    }
    void showPopup(Popup which, const std::optional<QString>& text) override {
        // A popup without text is logged by its name alone, as "Form12"; one with an empty text
        // would still get the colon. This list puts ": " between name and text, while the log line
        // puts a single blank.
        popups << (text ? name(which) + ": " + *text : name(which));
        calls << "popup " + (text ? name(which) + " " + *text : name(which));
    }
    void playSound(const QString& fileName, bool waitForEnd) override {
        // Whether the game waits for the sound to end is visible in the log line and not in this
        // list.
        sounds << fileName;
        calls << "sound " + fileName + (waitForEnd ? " wait" : "");
    }

    // Forget what was recorded so far, keeping what is shown.
    void clearLog() {
        calls.clear();
        popups.clear();
        sounds.clear();
    }
};
