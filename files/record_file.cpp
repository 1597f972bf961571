// Fixed-length record files and their Windows-1252 text and little-endian number fields.
#include "record_file.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace {

// A record file is a handful of records; anything near this size is not one of ours, and
// reading it whole into memory for a rewrite would only hurt.
constexpr qint64 maxFileSize = std::numeric_limits<int>::max();

// Code points of the bytes 0x80 to 0x9F. The five codes Windows-1252 leaves undefined stand
// for the C1 control of the same number, so every byte decodes and encodes back to itself.
constexpr std::array<char16_t, 32> highTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char16_t decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return highTable[b - 0x80];
    return b;
}

// The byte for a code point, or -1 when Windows-1252 has none.
int encodeCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (highTable[i] == cp)
            return 0x80 + i;
    }
    return -1;
}

bool fitsIn(const QByteArray& record, int offset, int size) {
    return offset >= 0 && record.size() - offset >= size;
}

// Grows a record with zero bytes so that a field fits; false for a negative offset.
bool makeRoom(QByteArray& record, int offset, int size) {
    if (offset < 0)
        return false;
    if (record.size() < qsizetype(offset) + size)
        record.append(qsizetype(offset) + size - record.size(), '\0');
    return true;
}

} // namespace

RecordFile::RecordFile(const QString& path, int recordLength) : path_(path), length_(recordLength) {
    QFile file(path_);
    // ReadWrite creates a missing file; a read-only file still shows what it holds.
    open_ = file.open(QIODevice::ReadWrite) || file.open(QIODevice::ReadOnly);
}

QByteArray RecordFile::read(int n) const {
    if (!open_ || n < 1 || length_ < 1)
        return {};
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 offset = qint64(n - 1) * length_;
    if (file.size() - offset < length_ || !file.seek(offset))
        return {};
    QByteArray record = file.read(length_);
    if (record.size() != length_)
        return {};
    return record;
}

bool RecordFile::write(int first, const QVector<QByteArray>& records) {
    if (!open_ || first < 1 || length_ < 1)
        return false;
    for (const QByteArray& record : records) {
        if (record.size() != length_)
            return false;
    }
    const qint64 start = qint64(first - 1) * length_;
    const qint64 end = start + qint64(records.size()) * length_;
    if (end > maxFileSize)
        return false;

    // The whole file is rewritten, so everything outside the records must be read first; a
    // file that vanished since it was opened starts again from nothing.
    QByteArray content;
    {
        QFile file(path_);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
                return false;
            content = file.readAll();
            if (content.size() != file.size())
                return false;
        }
    }
    if (content.size() < end)
        content.append(qsizetype(end - content.size()), '\0');
    qint64 at = start;
    for (const QByteArray& record : records) {
        std::memcpy(content.data() + at, record.constData(), size_t(length_));
        at += length_;
    }

    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(content) != content.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QByteArray encodeAnsi(const QString& text, int width) {
    if (width <= 0)
        return {};
    QByteArray out;
    out.reserve(width);
    // Composed form first, so that a letter typed as base plus accent still finds its byte.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size() && out.size() < width; ++i) {
        char32_t cp = composed.at(i).unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < composed.size() &&
            composed.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(composed.at(i), composed.at(i + 1));
            ++i;
        }
        const int byte = encodeCodePoint(cp);
        out.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

QString decodeAnsi(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(decodeByte(static_cast<unsigned char>(bytes.at(i))));
    return text;
}

void putInt16(QByteArray& record, int offset, qint16 value) {
    if (makeRoom(record, offset, 2))
        qToLittleEndian(value, record.data() + offset);
}

void putInt64(QByteArray& record, int offset, qint64 value) {
    if (makeRoom(record, offset, 8))
        qToLittleEndian(value, record.data() + offset);
}

void putDouble(QByteArray& record, int offset, double value) {
    putInt64(record, offset, std::bit_cast<qint64>(value));
}

qint16 getInt16(const QByteArray& record, int offset) {
    if (!fitsIn(record, offset, 2))
        return 0;
    return qFromLittleEndian<qint16>(record.constData() + offset);
}

qint64 getInt64(const QByteArray& record, int offset) {
    if (!fitsIn(record, offset, 8))
        return 0;
    return qFromLittleEndian<qint64>(record.constData() + offset);
}

double getDouble(const QByteArray& record, int offset) {
    return std::bit_cast<double>(getInt64(record, offset));
}
