// The last player's name file.
#include "last_name_file.h"

namespace {

// Only blanks go: a name keeps every other character the player typed.
QStringView withoutTrailingBlanks(QStringView name) {
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

QByteArray encode(const QString& name) {
    QStringView trimmed = withoutTrailingBlanks(name);
    while (trimmed.startsWith(QLatin1Char(' ')))
        trimmed = trimmed.sliced(1);
    return encodeAnsi(trimmed.toString(), LastNameFile::recordLength);
}

} // namespace

QString LastNameFile::read(const QString& path) {
    return decodeAnsi(RecordFile(path, recordLength).read(1));
}

QString LastNameFile::offer(const QString& record) {
    return withoutTrailingBlanks(record).toString();
}

QString LastNameFile::record(const QString& name) {
    return decodeAnsi(encode(name));
}

WriteResult LastNameFile::write(const QString& path, const QString& name) {
    return RecordFile(path, recordLength).write(1, encode(name));
}
