// Checks that every sound the game plays is in the game folder as a short PCM WAV file that
// starts and ends on silence, without a click, and at the loudness of the rest.
#include "file_bytes.h"
#include "sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SoundCase {
    const char* file;
    double maxSeconds;
};

void PrintTo(const SoundCase& sound, std::ostream* os) {
    *os << sound.file;
}

// Every sound of the game. cat.wav holds the game while it plays, so it must be the shortest.
const SoundCase kSounds[] = {
    {"dinner.wav", 2.5}, {"movie1.wav", 2.5},   {"movie2.wav", 2.5},   {"movie3.wav", 2.5},
    {"movie4.wav", 2.5}, {"movie5.wav", 2.5},   {"movie6.wav", 2.5},   {"movie7.wav", 2.5},
    {"birds.wav", 2.5},  {"beach.wav", 2.5},    {"bowling.wav", 2.5},  {"rock.wav", 2.5},
    {"play.wav", 2.5},   {"carnival.wav", 2.5}, {"club.wav", 2.5},     {"pub.wav", 2.5},
    {"phonet.wav", 2.5}, {"phoned.wav", 2.5},   {"doorbell.wav", 2.5}, {"car.wav", 2.5},
    {"laff.wav", 2.5},   {"money.wav", 2.5},    {"cashrg.wav", 2.5},   {"humpf.wav", 2.5},
    {"police.wav", 2.5}, {"found.wav", 2.5},    {"cat.wav", 1.5},      {"kiss.wav", 2.5},
    {"sigh.wav", 2.5},   {"sigh_m.wav", 2.5},
};

constexpr qint64 kMaxTotalBytes = 4 * 1024 * 1024;

QString soundPath(const char* file) {
    QString dir = qEnvironmentVariable("SWOON_GAME_DIR");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("SWOON_TEST_ASSETS");
    return QDir(dir).filePath(QStringLiteral("sounds/") + QLatin1String(file));
}

// The header is read as the game reads it; this says whether its data chunk fits the file.
bool dataFits(const QString& path, const WavLayout& layout) {
    return layout.dataOffset + layout.dataBytes <= QFileInfo(path).size();
}

// The first channel's samples, scaled to 16 bits.
std::vector<int> samplesOf(const QString& path, const WavLayout& layout) {
    const QByteArray data = bytesOf(path).mid(layout.dataOffset, layout.dataBytes);
    const int width = layout.bitsPerSample / 8;
    const int frame = width * layout.channels;
    std::vector<int> samples;
    for (qsizetype at = 0; frame > 0 && at + frame <= data.size(); at += frame) {
        const char* p = data.constData() + at;
        samples.push_back(width == 1 ? (static_cast<unsigned char>(*p) - 128) * 256
                                     : qFromLittleEndian<qint16>(p));
    }
    return samples;
}

// A click: a sample-to-sample step far above the sound's typical step and far above the steps
// on either side of it, as where a wave starts or stops mid-swing. A bright sound's steps are
// large all along, so its onset and its end have like steps on one side at least. Before the
// first sample and after the last lies silence. The result: the jumps' sample numbers.
std::vector<std::size_t> jumpsIn(std::vector<int> samples) {
    constexpr double kOverTypical = 20, kOverNeighbours = 10;
    constexpr std::size_t kSide = 44; // 2 ms at 22 050 Hz
    samples.insert(samples.begin(), 0);
    samples.push_back(0);
    std::vector<double> steps;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    std::vector<double> sorted = steps;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double typical = std::max(1.0, sorted[sorted.size() / 2]);
    auto mean = [&steps](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += steps[i];
        return to > from ? sum / static_cast<double>(to - from) : 0.0;
    };
    std::vector<std::size_t> jumps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] <= kOverTypical * typical)
            continue;
        const double before = mean(i >= kSide ? i - kSide : 0, i);
        const double after = mean(i + 1, std::min(steps.size(), i + 1 + kSide));
        if (steps[i] > kOverNeighbours * std::max({before, after, 1.0}))
            jumps.push_back(i);
    }
    return jumps;
}

// The RMS of the loudest 300 ms, in dB below full scale.
double loudest300msDb(const std::vector<int>& samples, int rate) {
    const std::size_t window = static_cast<std::size_t>(rate) * 3 / 10;
    std::vector<double> sums{0};
    for (int s : samples)
        sums.push_back(sums.back() + static_cast<double>(s) * s);
    double best = 0;
    for (std::size_t end = std::min(window, samples.size()); end <= samples.size(); ++end)
        best = std::max(best, sums[end] - sums[end >= window ? end - window : 0]);
    return 10 * std::log10(best / static_cast<double>(window) / (32768.0 * 32768.0));
}

class Sounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sounds, IsAShortPcmWavInTheGameFolder) {
    const QString path = soundPath(GetParam().file);
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString() << " is missing";
    const std::optional<WavLayout> wav = readWavLayout(path);
    ASSERT_TRUE(wav) << path.toStdString() << " is no PCM WAV file";
    EXPECT_TRUE(wav->channels == 1 || wav->channels == 2);
    EXPECT_TRUE(wav->bitsPerSample == 8 || wav->bitsPerSample == 16);
    EXPECT_GE(wav->sampleRate, 8000);
    EXPECT_LE(wav->sampleRate, 48000);
    EXPECT_TRUE(dataFits(path, *wav)) << "the data runs past the end of the file";
    EXPECT_GT(wavDurationMs(path), 0);
    EXPECT_LT(wavDurationMs(path), GetParam().maxSeconds * 1000);
}

TEST_P(Sounds, StartsAndEndsOnSilenceWithoutAJump) {
    const QString path = soundPath(GetParam().file);
    const std::optional<WavLayout> wav = readWavLayout(path);
    ASSERT_TRUE(wav);
    for (std::size_t at : jumpsIn(samplesOf(path, *wav)))
        ADD_FAILURE() << "a jump at " << static_cast<double>(at) / wav->sampleRate << " s";
}

INSTANTIATE_TEST_SUITE_P(AllSounds, Sounds, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& param) {
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(SoundFolder, AllTogetherStaySmall) {
    qint64 total = 0;
    for (const SoundCase& sound : kSounds)
        total += QFileInfo(soundPath(sound.file)).size();
    EXPECT_GT(total, 0);
    EXPECT_LT(total, kMaxTotalBytes);
}

// No sound stands out from the others, or is lost under them: the loudest 300 ms of each lie
// within a few dB of the set's median.
TEST(SoundFolder, EachIsAsLoudAsTheRest) {
    std::vector<double> levels;
    for (const SoundCase& sound : kSounds) {
        const QString path = soundPath(sound.file);
        const std::optional<WavLayout> wav = readWavLayout(path);
        ASSERT_TRUE(wav) << sound.file;
        levels.push_back(loudest300msDb(samplesOf(path, *wav), wav->sampleRate));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], median, 4.0) << kSounds[i].file;
}

// The checks above are only as good as the reader: files a player cannot use must fail them.
TEST(SoundFolder, ReaderRejectsBrokenFiles) {
    auto wav = [](quint16 format, quint32 dataSize, qsizetype dataBytes) {
        QByteArray b("RIFF");
        auto put = [&b](quint32 v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                b.append(static_cast<char>(v >> (8 * i)));
        };
        put(0, 4);
        b.append("WAVEfmt ");
        put(16, 4);
        put(format, 2);
        put(1, 2);
        put(22050, 4);
        put(44100, 4);
        put(2, 2);
        put(16, 2);
        b.append("data");
        put(dataSize, 4);
        return b + QByteArray(dataBytes, '\0');
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.wav"), floats = dir.filePath("float.wav"),
                  cut = dir.filePath("cut.wav"), notRiff = dir.filePath("x.wav"),
                  empty = dir.filePath("empty.wav");
    putBytes(good, wav(1, 22050, 22050));
    putBytes(floats, wav(3, 22050, 22050));
    putBytes(cut, wav(1, 22050, 100));
    putBytes(notRiff, "X" + wav(1, 4, 4).mid(1));
    putBytes(empty, {});

    ASSERT_TRUE(readWavLayout(good));
    EXPECT_TRUE(dataFits(good, *readWavLayout(good)));
    EXPECT_EQ(wavDurationMs(good), 500);
    EXPECT_FALSE(readWavLayout(floats));
    ASSERT_TRUE(readWavLayout(cut));
    EXPECT_FALSE(dataFits(cut, *readWavLayout(cut)));
    EXPECT_FALSE(readWavLayout(notRiff));
    EXPECT_FALSE(readWavLayout(empty));
}

// The jump check against waves made for it: a low wave that stops or starts mid-swing is a
// click; the same wave faded, and a bright wave that starts at once, are none.
TEST(SoundFolder, JumpCheckFindsAWaveCutMidSwing) {
    auto wave = [](double hz, double seconds, double fadeIn, double fadeOut, double phase) {
        const int n = static_cast<int>(seconds * 22050);
        std::vector<int> s(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double t = i / 22050.0;
            const double gain = std::min(
                {1.0, fadeIn > 0 ? t / fadeIn : 1.0, fadeOut > 0 ? (seconds - t) / fadeOut : 1.0});
            s[static_cast<std::size_t>(i)] =
                static_cast<int>(20000 * gain * std::sin(2 * M_PI * hz * t + phase));
        }
        return s;
    };
    auto quiet = [](std::vector<int> s, double seconds) {
        s.insert(s.end(), static_cast<std::size_t>(seconds * 22050), 0);
        return s;
    };
    struct Case {
        const char* what;
        std::vector<int> samples;
        std::size_t jumps;
    };
    const double quarter = M_PI / 2;
    const Case cases[] = {
        {"kick stopped at its crest", quiet(wave(60, 0.2125, 0.003, 0, 0), 0.2), 1},
        {"kick faded out", quiet(wave(60, 0.2125, 0.003, 0.05, 0), 0.2), 0},
        {"wave starting at its crest", wave(60, 0.3, 0, 0.05, quarter), 1},
        {"wave ending at its crest", wave(60, 0.2125, 0.003, 0, 0), 1},
        {"bright strike, sharp onset", quiet(wave(3100, 0.3, 0, 0.2, 0), 0.2), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jumpsIn(c.samples).size(), c.jumps) << c.what;
}

} // namespace
