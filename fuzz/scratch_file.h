// What every fuzz target needs: a file of its own to put the input in, and a way to stop the
// run when a reader breaks its word.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// A file in the run's own folder, which goes when the run ends; every worker has its own.
inline QString scratchPath(const QString& name) {
    static const QTemporaryDir dir;
    return dir.filePath(name);
}

inline void putFile(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(path));
        std::abort();
    }
}

// The file's bytes; "<missing>" when it cannot be read, which no model ever expects.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A broken promise stops the run, so that libFuzzer keeps the input that broke it.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

// The input read from the front, byte by byte; past its end every byte reads as 0.
class InputBytes {
  public:
    InputBytes(const unsigned char* data, size_t size) : data_(data), left_(size) {}

    bool atEnd() const { return left_ == 0; }
    unsigned char byte() {
        if (left_ == 0)
            return 0;
        --left_;
        return *data_++;
    }
    // Up to n bytes; fewer at the end of the input.
    QByteArray bytes(size_t n) {
        const size_t taken = n < left_ ? n : left_;
        QByteArray out(reinterpret_cast<const char*>(data_), static_cast<qsizetype>(taken));
        data_ += taken;
        left_ -= taken;
        return out;
    }
    QByteArray rest() { return bytes(left_); }

  private:
    const unsigned char* data_;
    size_t left_;
};
