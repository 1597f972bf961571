// "last", the last player's name, through the reader the set-up window's load step calls and
// the writer its START calls, with the name box offering the name read.
//
// Input: the file "last".
#include "last_name_file.h"
#include "scratch_file.h"

namespace {
constexpr int nameLength = LastNameFile::recordLength;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const QByteArray before = in.rest();
    const QString path = scratchPath(QStringLiteral("last"));
    putFile(path, before);

    // The load step, and the name box offering the name.
    const QString lastName = LastNameFile::read(path);
    require(lastName.size() == (before.size() >= nameLength ? nameLength : 0),
            "a whole record gives 20 characters, anything less an empty name");
    const QString offered = LastNameFile::offer(lastName);

    // START with the name as offered.
    const QString stored = LastNameFile::record(offered);
    require(stored.size() == nameLength, "the stored name has 20 characters");
    require(LastNameFile::write(path, offered).ok, "a writable file takes the name");
    QByteArray expected = before;
    if (expected.size() < nameLength)
        expected.resize(nameLength);
    expected.replace(0, nameLength, encodeAnsi(stored, nameLength));
    require(fileBytes(path) == expected, "only the first 20 bytes change");
    if (before.size() >= nameLength && !before.startsWith(' '))
        require(expected == before, "a name read is stored as it was read");
    require(!stored.startsWith(QLatin1Char(' ')) || stored == QString(nameLength, QLatin1Char(' ')),
            "a stored name starts with a blank only when it is all blanks");

    // The next start offers what START stored, and storing it again changes nothing.
    const QString next = LastNameFile::read(path);
    require(next == stored, "the next start reads the stored record");
    require(LastNameFile::record(LastNameFile::offer(next)) == stored,
            "storing it again is the same");
    return 0;
}
