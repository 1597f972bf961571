// A pipe in the place of a picture of the game's folder is a picture that cannot be read: the
// window shows without it, and nothing waits for a writer.
#include "window_harness.h"

#include "deadline.h"
#include "file_bytes.h"
#include "win_screen.h"

#include <QLabel>
#include <QMovie>

namespace {

using FolderPictures = WindowTest;

TEST_F(FolderPictures, APipeInAPicturesPlaceLeavesItEmptyAndHoldsNothing) {
    shell.folder = work.path();
    for (const char* name : {"girl1.bmp", "couple_kiss.gif", "hearts.gif"})
        putPipe(QString::fromLatin1(name));
    ASSERT_NO_FATAL_FAILURE(expectEndsWithin(10, [this] {
        Form1* main = start(QStringLiteral("Bob"), 1); // her face is girl1.bmp
        if (!main || !main->isVisible() || !main->Picture7->pixmap().isNull())
            return false;
        state().heartrate = 100;
        main->game().display_heart(100); // won: the win screen and its animations
        settle();
        const Form3* win = Program::get().find<Form3>();
        return win && win->isVisible() && !win->Gif89a1->movie() && !win->Gif89a2->movie();
    }));
}

} // namespace
