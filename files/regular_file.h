// Opening a file the game keeps without waiting on what is no file: a pipe or a device.
#pragma once

#include <QFile>
#include <QString>

enum class Found {
    File,     // a regular file, now open
    NotAFile, // a pipe, a device or the like, which holds nothing of the game's; not kept open
    Nothing,  // nothing could be opened: a missing file, a folder, no permission
};

// Opens the file's path for mode, ReadOnly or ReadWrite (which creates a missing file), as
// QFile::open does, but without blocking: a pipe's open otherwise waits for a writer. For
// Nothing, reason (when given) says why.
Found openRegularFile(QFile& file, QIODevice::OpenMode mode, QString* reason = nullptr);
