// Reads the header of a PCM WAV file, chunk by chunk.
#include "wav_layout.h"

#include "regular_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
} // namespace

std::optional<WavLayout> readWavLayout(const QString& path) {
    QFile file(path);
    if (openRegularFile(file, QIODevice::ReadOnly) != Found::File) // a pipe would wait for a writer
        return std::nullopt;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    // Walk the chunks up to the data chunk; a damaged header ends the walk.
    for (int guard = 0; guard < 64; ++guard) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const quint32 size = le32(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            // At most 64 bytes are read whatever size claims; the rest is skipped below, so a size
            // of 100 reads 64 and seeks 36 further.
            const QByteArray fmt = file.read(qMin<quint32>(size, 64));
            if (fmt.size() < 16 || le16(fmt.constData()) != 1)
                return std::nullopt;
            layout.channels = le16(fmt.constData() + 2);
            layout.sampleRate = static_cast<int>(le32(fmt.constData() + 4));
            layout.byteRate = le32(fmt.constData() + 8);
            layout.bitsPerSample = le16(fmt.constData() + 14);
            if (size > 64 && !file.seek(file.pos() + (size - 64)))
                return std::nullopt;
        } else if (chunk.startsWith("data")) {
            // The rate is still zero when no format chunk came before the data; callers divide by
            // it, so such a file is refused here.
            if (layout.byteRate == 0)
                return std::nullopt;
            // The position is just past the chunk's 8-byte header: 12 + 8 + 16 + 8 = 44 in a file
            // with a 16-byte format chunk and nothing else before the data.
            layout.dataOffset = file.pos();
            layout.dataBytes = size;
            // Chunks are padded to an even length, so a size of 5 skips 6 bytes.
            return layout;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return std::nullopt;
        }
        if (file.pos() >= file.size())
            return std::nullopt;
    }
    return std::nullopt;
}

int wavDurationMs(const QString& path) {
    const std::optional<WavLayout> layout = readWavLayout(path);
    if (!layout)
        return -1;
    const qint64 available = QFileInfo(path).size() - layout->dataOffset;
    // The smaller count keeps a cut-short file from reporting its full length: 11025 bytes present
    // at 22050 a second give 500 ms, whatever the header claims.
    const qint64 bytes = qMin(layout->dataBytes, available);
    return static_cast<int>(bytes * 1000 / layout->byteRate);
}
