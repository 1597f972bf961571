// A stretch of a game played with the keys alone, each key going where the desktop sends it: to
// the control that has the keyboard focus, or to the menu that is open.
#include "window_harness.h"

#include "about_box.h"
#include "cat_popup.h"
#include "found_money_popup.h"
#include "game_over_window.h"
#include "guide_window.h"
#include "message_popup.h"
#include "win_screen.h"

#include "file_bytes.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace {

class KeyboardGame : public WindowTest {
  protected:
    static void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow(); // a window without a focused control
        ASSERT_NE(target, nullptr) << "no window takes the keys";
        QTest::keyClick(target, static_cast<Qt::Key>(code), modifiers);
        settle();
    }

    // The focused control as "window/control", or what stands in for it.
    static std::string focused() {
        const QWidget* w = QApplication::focusWidget();
        if (!w)
            return "(nothing)";
        return (w->window()->objectName() + QStringLiteral("/") + w->objectName()).toStdString();
    }

    static std::string named(const QWidget* control) {
        return (control->window()->objectName() + QStringLiteral("/") + control->objectName())
            .toStdString();
    }

    // Tabs round the window until the control has the focus, as a player does.
    static void tabTo(const QWidget* control) {
        for (int i = 0; i < 16 && QApplication::focusWidget() != control; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(focused(), named(control));
    }

    template <class T> static T* active() { return qobject_cast<T*>(QApplication::activeWindow()); }
};

TEST_F(KeyboardGame, AStretchOfAGameWithAPopupOfEachKind) {
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    state().heartrate = 90; // she is nearly won
    QListWidget* list = main->Do_List;
    QToolButton* callHer = main->Command[2];
    QToolButton* buyAGift = main->Command[1];
    QToolButton* takeHerOut = main->Command[3];
    EXPECT_EQ(focused(), named(callHer)) << "the window opens on its first control";

    // A call: three questions, asked from the list with the arrows, Space and Enter.
    tabTo(callHer);
    key(Qt::Key_Space);
    ASSERT_EQ(main->Frame1->title(), "Things to ask her");
    tabTo(list);
    key(Qt::Key_Space); // the first row
    dice->push(5);      // a plain answer
    tabTo(main->cmd_ok);
    key(Qt::Key_Space);
    EXPECT_EQ(focused(), named(list)) << "the list goes on holding rows to pick";
    for (int i = 0; i < 12; ++i)
        key(Qt::Key_Down); // "Do you believe that diamonds are a girl's best friend?"
    dice->push(3);         // she likes jewellery
    tabTo(main->cmd_ok);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), named(list));
    key(Qt::Key_Down);
    tabTo(main->ask_out_cmd);
    key(Qt::Key_Space); // she says yes; the button goes
    EXPECT_TRUE(takeHerOut->isEnabled());
    EXPECT_EQ(focused(), named(list));
    dice->push(5);
    tabTo(main->cmd_ok);
    key(Qt::Key_Space); // the third question ends the call
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(focused(), named(callHer)) << "an empty list hands over to its button";

    // The about box, from the Help menu.
    key(Qt::Key_H, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_NE(active<Form13>(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(callHer));

    // Two event pop-ups at once: the cat over the hundred dollars.
    tabTo(takeHerOut);
    dice->push(9); // he finds $100
    dice->push(3); // and steps on her cat
    key(Qt::Key_Space);
    ASSERT_NE(active<Form4>(), nullptr);
    key(Qt::Key_Space);
    ASSERT_NE(active<Form6>(), nullptr) << "the window underneath takes the keys";
    EXPECT_EQ(focused(), "Form6/Command1");
    closeFromDesktop(QApplication::activeWindow()); // Alt+F4
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(takeHerOut));

    // A message: the gift he cannot pay.
    tabTo(buyAGift);
    dice->push(9); // another $100, $245 now
    key(Qt::Key_Space);
    ASSERT_NE(active<Form6>(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), named(buyAGift));
    tabTo(list);
    key(Qt::Key_End); // "Tickets to Hawaii", $2200
    tabTo(main->cmd_ok);
    key(Qt::Key_Space);
    ASSERT_NE(active<Form11>(), nullptr);
    key(Qt::Key_Space);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(buyAGift)) << "the emptied list hands over to its button";

    // The jewellery wins her; she suspects him over the win screen.
    key(Qt::Key_Space);
    tabTo(list);
    key(Qt::Key_Space);
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(list->currentItem()->text().trimmed(), "Jewellry        \t$200");
    tabTo(main->cmd_ok);
    key(Qt::Key_Return);
    ASSERT_NE(active<Form11>(), nullptr);
    key(Qt::Key_Return);
    ASSERT_NE(active<Form3>(), nullptr) << "the win screen underneath takes the keys";
    EXPECT_EQ(focused(), "Form3/Command1");
    key(Qt::Key_Return);
    ASSERT_NE(active<Form5>(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(buyAGift));

    // The game is over: the game-over window, and the table from the menu bar.
    key(Qt::Key_Space);
    ASSERT_NE(active<Form12>(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), named(buyAGift));
    key(Qt::Key_T, Qt::AltModifier);
    ASSERT_NE(active<Form5>(), nullptr);
    closeFromDesktop(QApplication::activeWindow());
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(buyAGift));
    key(Qt::Key_Space);
    EXPECT_NE(active<Form12>(), nullptr) << "the keys still reach the game";
}

TEST_F(KeyboardGame, TheGuidesOkGivesTheKeysBack) {
    putBytes(QStringLiteral("tuteshow"), QByteArray::fromHex("0100")); // the guide at the start
    Form1* main = start();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(active<tute_frm>(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(main->Command[2])) << "the first control, as after START";

    // A call, then the guide from the Help menu over the list of questions.
    key(Qt::Key_Space);
    ASSERT_EQ(main->Frame1->title(), "Things to ask her");
    tabTo(main->Do_List);
    key(Qt::Key_H, Qt::AltModifier);
    key(Qt::Key_Return); // "Quick Start Guide"
    ASSERT_NE(active<tute_frm>(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_EQ(focused(), named(main->Do_List));
    key(Qt::Key_Space);
    EXPECT_TRUE(main->cmd_ok->isVisible()) << "the keys still pick a question";
}

} // namespace
