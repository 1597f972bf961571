// Fixed-length record files and their Windows-1252 text and little-endian number fields.
#include "record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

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

WriteResult failure(const QString& reason) {
    return {false, reason.isEmpty() ? QStringLiteral("Unknown error") : reason};
}

// What the file holds now; a missing file holds nothing.
WriteResult readWhole(const QString& path, QByteArray& content) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    if (file.size() > maxFileSize)
        return failure(QStringLiteral("File too large"));
    content = file.readAll();
    if (content.size() != file.size())
        return failure(file.errorString());
    return {};
}

// This Qt renames the temporary file over the real one even when the last write fails inside
// commit(), leaving a short or empty file. So every byte is pushed to the disk and counted by
// the file system before the rename, and the save is cancelled at the first doubt.
WriteResult saveWhole(const QString& path, const QByteArray& content) {
    QSaveFile out(path);
    // Unbuffered, so that each write reaches the system and a refusal comes with its reason.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(out.errorString());
    const auto cancel = [&out](const QString& reason) {
        out.cancelWriting();
        return failure(reason);
    };
    // A disk that takes only part of the bytes says why at the next write.
    for (qsizetype at = 0; at < content.size();) {
        const qint64 written = out.write(content.constData() + at, content.size() - at);
        if (written <= 0)
            return cancel(out.errorString());
        at += written;
    }
    // A file system without fsync says so with EINVAL; the bytes are then as far as they go.
    if (::fsync(out.handle()) != 0 && errno != EINVAL)
        return cancel(qt_error_string(errno));
    struct stat onDisk {};
    if (::fstat(out.handle(), &onDisk) != 0)
        return cancel(qt_error_string(errno));
    if (onDisk.st_size != content.size())
        return cancel(QStringLiteral("Only %1 of %2 bytes were written")
                          .arg(qint64(onDisk.st_size))
                          .arg(content.size()));
    if (!out.commit())
        return failure(out.errorString());
    return {};
}

// A save killed before its rename leaves its temporary copy, the file's name followed by a
// dot and six letters or digits, beside the file. Only copies of this very file are taken.
void removeLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1Char('.');
    const auto isTail = [](QStringView tail) {
        return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), [](QChar c) {
                   return c.unicode() < 0x80 && c.isLetterOrNumber();
               });
    };
    QDir folder = target.dir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (name.startsWith(prefix) && isTail(QStringView(name).sliced(prefix.size())))
            folder.remove(name);
    }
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
    open_ = file.open(QIODevice::ReadWrite);
    if (!open_) {
        openError_ = file.errorString();
        open_ = file.open(QIODevice::ReadOnly);
    }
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

WriteResult RecordFile::write(int first, const QVector<QByteArray>& records) {
    if (!open_)
        return failure(openError_);
    if (first < 1 || length_ < 1)
        return failure(QStringLiteral("No such record"));
    for (const QByteArray& record : records) {
        if (record.size() != length_)
            return failure(QStringLiteral("Not a whole record"));
    }
    const qint64 start = qint64(first - 1) * length_;
    const qint64 end = start + qint64(records.size()) * length_;
    if (end > maxFileSize)
        return failure(QStringLiteral("File too large"));

    // The whole file is rewritten, so everything outside the records must be read first; a
    // file that vanished since it was opened starts again from nothing.
    QByteArray content;
    if (const WriteResult read = readWhole(path_, content); !read)
        return read;
    if (content.size() < end)
        content.append(qsizetype(end - content.size()), '\0');
    qint64 at = start;
    for (const QByteArray& record : records) {
        std::memcpy(content.data() + at, record.constData(), size_t(length_));
        at += length_;
    }
    const WriteResult saved = saveWhole(path_, content);
    if (saved)
        removeLeftovers(path_);
    return saved;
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
