// The header of a PCM WAV file: where its samples are and how long it plays.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Where a PCM WAV file keeps its samples, as read from its header.
struct WavLayout {
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    quint32 byteRate = 0;
    qint64 dataOffset = 0;
    qint64 dataBytes = 0; // as the header says; a cut-short file holds fewer
};

// The layout of a PCM WAV file, or nothing when it is no WAV file we can read.
std::optional<WavLayout> readWavLayout(const QString& path);
// The length of a PCM WAV file in milliseconds, or -1 when it is no WAV file we can read.
int wavDurationMs(const QString& path);
