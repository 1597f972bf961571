// "last", the last player's name, as the set-up window reads and writes it: record 1 of 20
// bytes decoded into the name box without its trailing blanks, and START storing the name box
// trimmed. The same calls as the window makes, without the window.
//
// Input: the file "last".
#include "blanks.h"
#include "record_file.h"
#include "scratch_file.h"

namespace {
constexpr int nameLength = 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const QByteArray before = in.rest();
    const QString path = scratchPath(QStringLiteral("last"));
    putFile(path, before);

    // The load step, and the name box offering the name.
    const QString lastName = decodeAnsi(RecordFile(path, nameLength).read(1));
    require(lastName.size() == (before.size() >= nameLength ? nameLength : 0),
            "a whole record gives 20 characters, anything less an empty name");
    const QString offered = trimTrailingBlanks(lastName);

    // START with the name as offered.
    const QByteArray record = encodeAnsi(trimBlanks(offered), nameLength);
    require(record.size() == nameLength, "the stored name has 20 bytes");
    require(RecordFile(path, nameLength).write(1, record).ok, "a writable file takes the name");
    QByteArray expected = before;
    if (expected.size() < nameLength)
        expected.resize(nameLength);
    expected.replace(0, nameLength, record);
    require(fileBytes(path) == expected, "only the first 20 bytes change");
    if (before.size() >= nameLength && !before.startsWith(' '))
        require(record == before.left(nameLength), "a name read is stored as it was read");

    // The next start offers what START stored, and storing it again changes nothing.
    const QString next = trimTrailingBlanks(decodeAnsi(RecordFile(path, nameLength).read(1)));
    require(next == trimBlanks(offered), "the next start offers the stored name");
    require(encodeAnsi(trimBlanks(next), nameLength) == record, "storing it again is the same");
    return 0;
}
