// "tuteshow", the guide setting, through the reader the main window calls at its first
// activation and the writer the guide's OK calls with "Don't show this again" ticked.
//
// Input: the file "tuteshow".
#include "guide_setting_file.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const QByteArray before = in.rest();
    const QString path = scratchPath(QStringLiteral("tuteshow"));
    putFile(path, before);

    // The first activation: a setting that cannot be read counts as 0.
    const qint16 tuteShow = GuideSettingFile::read(path).value_or(0);
    require((tuteShow == 1) == before.startsWith(QByteArray("\x01\x00", 2)),
            "the guide opens by itself exactly when the file starts with 01 00");
    require(GuideSettingFile::read(path).has_value() == (before.size() >= 2),
            "a whole record is read, anything less is none");

    // The guide's OK with the box ticked.
    require(GuideSettingFile::write(path, 0).ok, "a writable setting is written");
    QByteArray expected = before;
    if (expected.size() < 2)
        expected.resize(2);
    expected.replace(0, 2, QByteArray(2, '\0'));
    require(fileBytes(path) == expected, "00 00 in front, the rest kept");
    require(GuideSettingFile::read(path) == 0, "the next run shows no guide");
    return 0;
}
