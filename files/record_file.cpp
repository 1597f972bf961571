// Fixed-length record files and their Windows-1252 text and little-endian number fields.
#include "record_file.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records end within this: a record number that reaches beyond it is no record of ours, and
// would fill the disk with the zero bytes before it.
constexpr qint64 maxRecordsEnd = std::numeric_limits<int>::max();

WriteResult failure(const QString& reason) {
    return {false, reason.isEmpty() ? QStringLiteral("Unknown error") : reason};
}

// The bytes that a save keeps from the old file go through a buffer of this size, so that a
// file carrying much beyond its records costs time to copy but no memory.
constexpr qint64 copyChunk = 1024 * 1024;

// The new file being written beside the old one. This Qt renames the temporary file over the
// real one even when the last write fails inside commit(), leaving a short or empty file. So
// every byte is pushed to the disk and counted by the file system before the rename, and the
// save is cancelled at the first doubt, with the system's reason.
class CheckedSave {
  public:
    explicit CheckedSave(const QString& path) : out_(path) {}

    // Unbuffered, so that each write reaches the system and a refusal comes with its reason.
    bool open() { return out_.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || refuse(); }

    bool put(const char* data, qint64 size) {
        // A disk that takes only part of the bytes says why at the next write.
        for (qint64 at = 0; at < size;) {
            const qint64 written = out_.write(data + at, size - at);
            if (written <= 0)
                return refuse();
            at += written;
        }
        written_ += size;
        return true;
    }

    bool putZeros(qint64 size) {
        const QByteArray zeros(qMin(size, copyChunk), '\0');
        for (qint64 left = size; left > 0; left -= zeros.size()) {
            if (!put(zeros.constData(), qMin<qint64>(left, zeros.size())))
                return false;
        }
        return true;
    }

    // The source's bytes at from and up to to, a chunk at a time.
    bool copy(QFile& source, qint64 from, qint64 to) {
        if (from >= to)
            return true;
        if (!source.seek(from))
            return refuse(source.errorString());
        QByteArray chunk(qMin(to - from, copyChunk), Qt::Uninitialized);
        for (qint64 left = to - from; left > 0;) {
            const qint64 want = qMin<qint64>(left, chunk.size());
            if (source.read(chunk.data(), want) != want)
                return refuse(source.error() == QFileDevice::NoError
                                  ? QStringLiteral("The file changed while it was saved")
                                  : source.errorString());
            if (!put(chunk.constData(), want))
                return false;
            left -= want;
        }
        return true;
    }

    WriteResult commit() {
        // A file system without fsync says so with EINVAL; the bytes are then as far as they go.
        if (::fsync(out_.handle()) != 0 && errno != EINVAL)
            return cancel(qt_error_string(errno));
        struct stat onDisk {};
        if (::fstat(out_.handle(), &onDisk) != 0)
            return cancel(qt_error_string(errno));
        if (onDisk.st_size != written_)
            return cancel(QStringLiteral("Only %1 of %2 bytes were written")
                              .arg(qint64(onDisk.st_size))
                              .arg(written_));
        if (!out_.commit())
            return failure(out_.errorString());
        return {};
    }

    WriteResult cancel() { return cancel(reason_); }

  private:
    QSaveFile out_;
    qint64 written_ = 0;
    QString reason_;

    bool refuse(const QString& reason = QString()) {
        reason_ = reason.isEmpty() ? out_.errorString() : reason;
        return false;
    }
    WriteResult cancel(const QString& reason) {
        out_.cancelWriting();
        return failure(reason);
    }
};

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
    // ReadWrite creates a missing file; a read-only file still shows what it holds. A pipe or
    // a device in the file's place holds no records, and a write puts a file there.
    Found found = openRegularFile(file, QIODevice::ReadWrite, &openError_);
    if (found == Found::Nothing)
        found = openRegularFile(file, QIODevice::ReadOnly);
    open_ = found != Found::Nothing;
}

QByteArray RecordFile::read(int n) const {
    if (!open_ || n < 1 || length_ < 1)
        return {};
    QFile file(path_);
    if (openRegularFile(file, QIODevice::ReadOnly) != Found::File)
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
    if (end > maxRecordsEnd)
        return failure(QStringLiteral("File too large"));

    // The whole file is written anew: the bytes before the records, the records, the bytes
    // after them. A file that vanished since it was opened starts again from nothing, and so
    // does one that is no file at all.
    QFile old(path_);
    qint64 oldSize = 0;
    if (old.exists()) {
        QString reason;
        const Found found = openRegularFile(old, QIODevice::ReadOnly, &reason);
        if (found == Found::Nothing)
            return failure(reason);
        if (found == Found::File)
            oldSize = old.size();
    }
    QByteArray body;
    body.reserve(qsizetype(end - start));
    for (const QByteArray& record : records)
        body += record;
    CheckedSave out(path_);
    const bool done = out.open() && out.copy(old, 0, qMin(start, oldSize)) &&
                      out.putZeros(start - oldSize) && out.put(body.constData(), body.size()) &&
                      out.copy(old, end, oldSize);
    const WriteResult saved = done ? out.commit() : out.cancel();
    if (saved)
        removeLeftovers(path_);
    return saved;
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
