// The guide setting file.
#include "guide_setting_file.h"

std::optional<qint16> GuideSettingFile::read(const QString& path) {
    const QByteArray record = RecordFile(path, recordLength).read(1);
    // Without this check getInt16 would turn a missing record into 0.
    if (record.isEmpty())
        return std::nullopt;
    return getInt16(record, 0);
}

WriteResult GuideSettingFile::write(const QString& path, qint16 value) {
    QByteArray record;
    // Grows the empty record to the two bytes a whole record needs.
    putInt16(record, 0, value);
    return RecordFile(path, recordLength).write(1, record);
}
