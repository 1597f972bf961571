// The game's fonts come from the families it installs; its message boxes look like its windows
// and hand the keys back to the window they came from.
#include "fonts.h"
#include "shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Checks which installed family Qt really uses for each font the game asks for, and measures the
// message boxes that Shell opens. lookAt() queues its inspection before the box opens, gathers
// what it sees in a Look and closes the box itself; the message test then compares one box without
// an icon and one with.
TEST(GameFonts, EachNamedFaceComesFromAnInstalledFamily) {
    struct Case {
        QFont font;
        const char* family;
        int leastWeight;
    };
    const Case cases[] = {
        {gameFont(QStringLiteral("MS Sans Serif"), 8.25, true), "Liberation Sans", QFont::Bold},
        {gameFont(QStringLiteral("Arial"), 9), "Liberation Sans", QFont::Normal},
        {gameFont(QStringLiteral("Arial Black"), 24, true), "Roboto", QFont::ExtraBold},
        {applicationFont(), "Liberation Sans", QFont::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.font.toString()));
        // A QFont holds only the request, while QFontInfo tells the font found for it, so a
        // missing family shows up here under another name.
        const QFontInfo shown(c.font);
        EXPECT_EQ(shown.family(), c.family);
        EXPECT_GE(shown.weight(), c.leastWeight);
        EXPECT_FALSE(shown.fixedPitch());
    }
}

namespace {
struct Look {
    bool seen = false;
    int textLeft = -1, margin = -1, width = 0;
    bool okHasIcon = true;
};

// Shows a message box of the desktop's shell and looks at it while it is open.
Look lookAt(MessageIcon icon) {
    Look look;
    QTimer::singleShot(0, [&look] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->layout()->activate();
        look.seen = true;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == QLatin1String("Please Enter Your Name !!"))
                look.textLeft = label->geometry().left() + label->contentsMargins().left() +
                                qMax(0, label->indent());
        look.margin = box->layout()->contentsMargins().left();
        look.width = box->sizeHint().width();
        look.okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        box->button(QMessageBox::Ok)->click();
    });
    Shell desktop;
    desktop.messageBox(nullptr, QStringLiteral("Please Enter Your Name !!"),
                       QStringLiteral("Swooncraft"), icon);
    return look;
}
} // namespace

TEST(GameMessageBoxes, TextWithoutAnIconStartsAtTheMarginAndOkHasNoPicture) {
    const Look plain = lookAt(MessageIcon::None);
    ASSERT_TRUE(plain.seen);
    EXPECT_GE(plain.textLeft, 0);
    EXPECT_LE(plain.textLeft, plain.margin + 2);
    EXPECT_FALSE(plain.okHasIcon);
    // A short text still leaves the title its room beside the window manager's buttons.
    EXPECT_GE(plain.width, 220);

    const Look warning = lookAt(MessageIcon::Exclamation);
    ASSERT_TRUE(warning.seen);
    EXPECT_GT(warning.textLeft, warning.margin + 16); // beside its icon
    EXPECT_FALSE(warning.okHasIcon);
}

TEST(GameMessageBoxes, TheWindowABoxCameFromTakesTheKeysAgain) {
    QWidget owner;
    owner.setObjectName(QStringLiteral("owner"));
    auto* button = new QPushButton(QStringLiteral("OK"), &owner);
    owner.show();
    owner.activateWindow();
    button->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &owner);
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        seen = true;
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    // A box that the key did not close goes all the same: the test fails instead of waiting.
    QTimer::singleShot(5000, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    Shell desktop;
    desktop.messageBox(button, QStringLiteral("The Top 20 table could not be saved: Disk full"),
                       QStringLiteral("Swooncraft"), MessageIcon::Exclamation);
    QCoreApplication::processEvents();
    ASSERT_TRUE(seen);
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_EQ(QApplication::focusWidget(), button);
}
