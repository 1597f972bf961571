// "tuteshow", the guide setting, as the main window reads it at its first activation and the
// guide's OK writes it with "Don't show this again" ticked. The same calls as the windows
// make, without them.
//
// Input: the file "tuteshow".
#include "record_file.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const QByteArray before = in.rest();
    const QString path = scratchPath(QStringLiteral("tuteshow"));
    putFile(path, before);

    // The first activation: a setting that cannot be read counts as 0.
    qint16 tuteShow = 0;
    const QByteArray record = RecordFile(path, 2).read(1);
    if (!record.isEmpty())
        tuteShow = getInt16(record, 0);
    require((tuteShow == 1) == before.startsWith(QByteArray("\x01\x00", 2)),
            "the guide opens by itself exactly when the file starts with 01 00");

    // The guide's OK with the box ticked.
    QByteArray zero;
    putInt16(zero, 0, 0);
    require(RecordFile(path, 2).write(1, zero).ok, "a writable setting is written");
    QByteArray expected = before;
    if (expected.size() < 2)
        expected.resize(2);
    expected.replace(0, 2, QByteArray(2, '\0'));
    require(fileBytes(path) == expected, "00 00 in front, the rest kept");
    require(getInt16(RecordFile(path, 2).read(1), 0) == 0, "the next run shows no guide");
    return 0;
}
