// Files of fixed-length records, numbered from 1, with text in the Windows-1252 code page.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "windows1252.h" // the code page of the text fields

// How a write went: every byte on the disk, or the system's reason why not.
struct [[nodiscard]] WriteResult {
    bool ok = true;
    QString reason; // empty when ok
    explicit operator bool() const { return ok; }
};

class RecordFile {
  public:
    // Opens the file for reading and writing; a missing file is created empty. Nothing waits
    // on a pipe or a device in the file's place: it reads as empty, and a write replaces it.
    RecordFile(const QString& path, int recordLength);

    // False when the file could neither be opened nor created; reads then give empty records
    // and writes fail, and the game goes on.
    bool isOpen() const { return open_; }
    int recordLength() const { return length_; }

    // Record n (from 1). A record that does not lie wholly inside the file reads as empty: an
    // empty array.
    QByteArray read(int n) const;

    // Writes records first, first + 1, ... in place. Bytes outside them are kept and the file
    // is never shortened; they are copied a chunk at a time, so that a long file costs no
    // memory. The file is replaced only once every byte is on the disk, so a
    // failure leaves it byte for byte as it was. A write that succeeds also clears away the
    // temporary copies that earlier saves killed halfway left beside the file.
    WriteResult write(int first, const QVector<QByteArray>& records);
    WriteResult write(int n, const QByteArray& record) {
        return write(n, QVector<QByteArray>{record});
    }

  private:
    QString path_;
    int length_;
    bool open_ = false;
    QString openError_;
};

// Little-endian numbers inside a record.
void putInt16(QByteArray& record, int offset, qint16 value);
void putInt64(QByteArray& record, int offset, qint64 value);
void putDouble(QByteArray& record, int offset, double value);
qint16 getInt16(const QByteArray& record, int offset);
qint64 getInt64(const QByteArray& record, int offset);
double getDouble(const QByteArray& record, int offset);
