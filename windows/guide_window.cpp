// The quick-start guide: "qsguide.rtf" from the working folder, and "Don't show this again".
#include "guide_window.h"

#include "game.h"
#include "guide_setting_file.h"
#include "program.h"
#include "regular_file.h"
#include "rtf_reader.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTextBrowser>

namespace {
// The guide is a few pages; a file far beyond that is not ours and is shown only in part, so
// that it still opens at once.
constexpr qint64 maxGuideSize = 1024 * 1024;
} // namespace

tute_frm::tute_frm() {
    setObjectName(QStringLiteral("tute_frm"));
    // A sizable border, but the controls stay where they are drawn.
    resize(568, 317);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(6, 2, 556, 272);

    tute_rtf = new QTextBrowser(Frame1);
    tute_rtf->setObjectName(QStringLiteral("tute_rtf"));
    tute_rtf->setGeometry(6, 8, 544, 258);
    tute_rtf->setReadOnly(true);
    // The guide's links go nowhere: no file of the folder is opened in its place.
    tute_rtf->setOpenLinks(false);
    tute_rtf->setOpenExternalLinks(false);

    dont_show_chk = new QCheckBox(QStringLiteral("Don't show this again"), this);
    dont_show_chk->setObjectName(QStringLiteral("dont_show_chk"));
    dont_show_chk->setGeometry(10, 284, 220, 22);
    dont_show_chk->setChecked(false);

    ok_cmd =
        addButton(this, QStringLiteral("ok_cmd"), QStringLiteral("OK"), [this] { ok_cmd_Click(); });
    ok_cmd->setGeometry(477, 282, 81, 27);
    ok_cmd->setDefault(true);

    // The load step: the guide comes from the working folder, not the program's.
    QFile guide(QStringLiteral("qsguide.rtf"));
    if (openRegularFile(guide, QIODevice::ReadOnly) == Found::File)
        readRtf(guide.read(maxGuideSize), *tute_rtf->document());
    tute_rtf->moveCursor(QTextCursor::Start); // the guide opens at its beginning
}

void tute_frm::ok_cmd_Click() {
    Game* game = Program::get().game();
    // A setting that cannot be written only means the guide comes again; the guide closes.
    if (const auto setting = game ? game->guideClosed(dont_show_chk->isChecked()) : std::nullopt)
        static_cast<void>(GuideSettingFile::write(QStringLiteral("tuteshow"), *setting));
    Program::get().ResumeMain();
    unload();
}

void tute_frm::systemClose() {
    ok_cmd_Click();
}
