// "last", the last player's name: one record of 20 bytes, the name without its leading and
// trailing blanks, in Windows-1252, padded with blanks or cut to 20.
#pragma once

#include "record_file.h"

#include <QString>

class LastNameFile {
  public:
    static constexpr int recordLength = 20;

    // Record 1 as it stands, 20 characters with its blanks; empty when the file holds no whole
    // record or cannot be read.
    static QString read(const QString& path);
    // The name a record offers in the name box: without its trailing blanks.
    static QString offer(const QString& record);
    // The record a name is stored as, read back as text: trimmed of blanks, then cut or padded.
    static QString record(const QString& name);
    // Writes the name as record 1; the bytes after it stay, and a failure leaves the file as it
    // was.
    static WriteResult write(const QString& path, const QString& name);
};
