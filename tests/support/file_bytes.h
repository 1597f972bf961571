// Whole files as bytes, for the tests that check what the game writes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void putBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A pipe in the file's place, as another program could leave one; it blocks whoever opens it
// to read until something writes.
inline void putPipe(const QString& path) {
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

// A file of that name in a folder of the test's own, gone with the test.
struct ScratchFile {
    explicit ScratchFile(const QString& name) : path(dir.filePath(name)) {}
    QTemporaryDir dir;
    const QString path;
};
