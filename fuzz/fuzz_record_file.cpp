// The record-file layer against a model of the bytes the file must hold: records of the right
// length or not, read and written at any number, the near ones and the absurd ones.
//
// Input: the record length (1 + byte % 40); a byte giving the file's first bytes (255: no
// file at all, else that many bytes follow); then operations, each a byte (bit 0: write, the
// others the kind of record number), a number byte, and for a write a count byte and records,
// each a byte choosing its length (6: one short, 7: one long, else right) and then its bytes.
#include "record_file.h"
#include "scratch_file.h"

#include <QVector>

#include <climits>

namespace {

constexpr qint64 largestFile = INT_MAX;
// A file this large is taken but costs the run its memory: such writes are left out.
constexpr qint64 largestTried = 1 << 20;

int recordNumber(unsigned char kind, unsigned char value, int length) {
    switch (kind % 8) {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    case 2:
        return length > 1 ? INT_MAX / length + 2 : INT_MAX; // ends past the largest file taken
    default:
        return value % 43 - 2; // around the file: -2 to 40
    }
}

QByteArray modelRead(const QByteArray& model, int n, int length) {
    if (n < 1)
        return {};
    const qint64 offset = qint64(n - 1) * length;
    if (offset + length > model.size())
        return {};
    return model.mid(offset, length);
}

qint64 endOf(int first, const QVector<QByteArray>& records, int length) {
    return (qint64(first) - 1 + records.size()) * length;
}

// What a write must do to the file; false when it must be refused and leave the file alone.
bool modelWrite(QByteArray& model, int first, const QVector<QByteArray>& records, int length) {
    if (first < 1)
        return false;
    for (const QByteArray& r : records) {
        if (r.size() != length)
            return false;
    }
    const qint64 start = qint64(first - 1) * length;
    const qint64 end = endOf(first, records, length);
    if (end > largestFile)
        return false;
    if (model.size() < end)
        model.append(end - model.size(), '\0');
    for (qsizetype i = 0; i < records.size(); ++i)
        model.replace(start + i * length, length, records[i]);
    return true;
}

QVector<QByteArray> recordsOf(InputBytes& in, int length) {
    QVector<QByteArray> records;
    const int count = in.byte() % 4;
    for (int i = 0; i < count; ++i) {
        const int kind = in.byte() % 8;
        const int size = kind == 6 ? length - 1 : kind == 7 ? length + 1 : length;
        QByteArray r = in.bytes(static_cast<size_t>(size));
        r.append(size - r.size(), 'z'); // the input ran out: the record still has its size
        records.append(r);
    }
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const int length = 1 + in.byte() % 40;
    const QString path = scratchPath(QStringLiteral("records"));
    QByteArray model;
    if (const unsigned char start = in.byte(); start == 255) {
        QFile::remove(path);
    } else {
        model = in.bytes(start);
        putFile(path, model);
    }

    RecordFile file(path, length);
    require(file.isOpen(), "a file in a writable folder opens");
    require(fileBytes(path) == model, "opening leaves the bytes alone");
    while (!in.atEnd()) {
        const unsigned char op = in.byte();
        const int n = recordNumber(static_cast<unsigned char>(op >> 1), in.byte(), length);
        if (op % 2 == 0) {
            require(file.read(n) == modelRead(model, n, length), "a read gives the model's record");
            continue;
        }
        const QVector<QByteArray> records = recordsOf(in, length);
        if (const qint64 end = endOf(n, records, length); end > largestTried && end <= largestFile)
            continue;
        require(file.write(n, records).ok == modelWrite(model, n, records, length),
                "a write is taken exactly when it should be");
        require(fileBytes(path) == model, "the file holds what the model holds");
    }
    const RecordFile again(path, length);
    for (int n = 1; qint64(n) * length <= model.size() + length; ++n)
        require(again.read(n) == modelRead(model, n, length), "a reopened file reads the same");
    return 0;
}
