// "tuteshow", the guide setting: records of 2 bytes, record 1 a 16-bit little-endian number;
// 1 opens the guide at the start of a run.
#pragma once

#include "record_file.h"

#include <QString>
#include <optional>

class GuideSettingFile {
  public:
    static constexpr int recordLength = 2;

    // Record 1; nothing when the file holds no whole record or cannot be read.
    static std::optional<qint16> read(const QString& path);
    // Writes record 1; the bytes after it stay, and a failure leaves the file as it was.
    static WriteResult write(const QString& path, qint16 value);
};
