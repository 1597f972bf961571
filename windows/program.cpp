// The loaded windows and the pop-up protocol.
#include "program.h"

#include "main_window.h"
#include "setup_window.h"
#include "side_window.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <utility>

// Keeps the one shared record of which windows are loaded and which of them holds the game.
// Windows enter and leave through windowLoaded and windowUnloaded, and the program can quit once
// none is left. ShowPopup disables the main window, and ResumeMain enables it again and returns
// the keyboard focus.
Program& Program::get() {
    static Program program;
    return program;
}

Program::Program() : dice_(std::make_unique<TimeSeededDice>()) {}

void Program::setDice(std::unique_ptr<Dice> dice) {
    // A null argument brings back the time-seeded dice, so dice_ is never left empty.
    dice_ = dice ? std::move(dice) : std::make_unique<TimeSeededDice>();
}

Form1* Program::form1() const {
    return form1_;
}
Game* Program::game() const {
    return form1_ ? &form1_->game() : nullptr;
}
QWidget* Program::mainWindow() const {
    return form1_;
}
PlayerSetup Program::setup() const {
    return form2_ ? form2_->setup() : PlayerSetup{};
}
Form2* Program::form2() const {
    return form2_;
}

Form2* Program::loadForm2() {
    if (!form2_)
        form2_ = new Form2();
    return form2_;
}

Form1* Program::showForm1() {
    if (!form1_)
        form1_ = new Form1();
    form1_->show();
    return form1_;
}

int Program::loadedWindows() const {
    int n = 0;
    // Entries can be null, so the list's size may exceed the number of windows.
    for (const auto& w : loaded_)
        if (w)
            ++n;
    return n;
}

void Program::windowLoaded(QWidget* window) {
    if (!loaded_.contains(window))
        loaded_.append(window);
}

void Program::windowUnloaded(QWidget* window) {
    loaded_.removeAll(window);
    loaded_.removeAll(nullptr);
    if (window == form1_)
        form1_ = nullptr;
    if (window == form2_)
        form2_ = nullptr;
    quitWhenNoWindowIsLeft();
}

void Program::quitWhenNoWindowIsLeft() {
    if (!quitWithLastWindow)
        return;
    // Looked at once the current event is over: "Start New Game" closes every window before it
    // opens the fresh set-up window.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            // Counted when the queued call runs, so a window loaded in the meantime keeps the
            // program going.
            if (loadedWindows() == 0)
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

void Program::ShowPopup(SideWindow* window, const std::optional<QString>& text) {
    if (!window)
        return;
    if (text)
        window->setLabel1(*text);
    if (form1_) {
        // The first pop-up keeps where the focus was, for the OK that gives the window back.
        if (form1_->isFormEnabled())
            heldFocus_ = form1_->focusWidget();
        // A second pop-up finds the form already disabled and so leaves heldFocus_ alone.
        form1_->setFormEnabled(false);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void Program::ResumeMain() {
    if (!form1_)
        return;
    form1_->setFormEnabled(true);
    form1_->show();
    form1_->raise();
    // Cleared as it is read, so a later resume can't reuse an old control.
    QWidget* held = std::exchange(heldFocus_, nullptr);
    form1_->giveFocusBack(held ? held : form1_->focusWidget());
    activateTopWindow();
}

void Program::ResumeMainIfLast() {
    // With the set-up window, the main window and one side window loaded the count is 3 and the
    // game resumes; a second side window makes it 4 and the main window stays disabled.
    if (loadedWindows() <= 3)
        ResumeMain();
}

void Program::activateTopWindow() {
    if (unloadingAll_)
        return;
    // Walks from the newest entry back, so the side window loaded last gets activated.
    for (auto w = loaded_.crbegin(); w != loaded_.crend(); ++w) {
        auto* side = qobject_cast<SideWindow*>(w->data());
        if (side && side->isVisible() && !side->isUnloading() && !side->besideMain) {
            side->raise();
            side->activateWindow();
            return;
        }
    }
    if (form1_ && form1_->isFormEnabled())
        form1_->activateWindow();
}

void Program::startOver() {
    if (form1_)
        form1_->unload();
    // Tested only now, since unloading the main window can already have cleared form2_.
    if (form2_)
        form2_->unload();
    Form2* setup = loadForm2();
    setup->show();
    setup->focusNameBox();
}

void Program::unloadSideWindows() {
    // A copy, because windowUnloaded removes entries from loaded_ and would upset the loop.
    const auto windows = loaded_;
    // Keeps activateTopWindow from raising windows that are about to go; the old value returns on
    // leaving the function.
    const QScopedValueRollback quiet(unloadingAll_, true);
    for (const auto& w : windows)
        if (auto* side = qobject_cast<SideWindow*>(w.data()))
            side->unload();
}

void Program::reset() {
    unloadSideWindows();
    if (form1_)
        form1_->unload();
    if (form2_)
        form2_->unload();
    g = ProgramState{};
    recs = ScoreTable{};
    setDice(nullptr);
}
