// Checks that every sound the game plays is in the game folder as a short PCM WAV file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

constexpr std::uintmax_t kMaxTotalBytes = 4u * 1024u * 1024u;

fs::path soundsFolder() {
    const char* dir = std::getenv("SWOON_GAME_DIR");
    if (dir == nullptr || *dir == '\0') {
        dir = std::getenv("SWOON_TEST_ASSETS");
    }
    return fs::path(dir != nullptr ? dir : "") / "sounds";
}

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

struct WavInfo {
    std::string error; // empty when the file is a playable PCM WAV
    double seconds = 0;
};

// Reads the RIFF chunks ourselves, so that a file the player cannot decode is caught here.
WavInfo readWav(const std::vector<unsigned char>& b) {
    WavInfo info;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        info.error = "not a RIFF WAVE file";
        return info;
    }
    bool haveFormat = false;
    std::uint32_t channels = 0, rate = 0, blockAlign = 0, bits = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(at),
                             b.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (size > b.size() - body) {
            info.error = "chunk '" + id + "' runs past the end of the file";
            return info;
        }
        if (id == "fmt ") {
            if (size < 16) {
                info.error = "fmt chunk too short";
                return info;
            }
            if (le(b, body, 2) != 1) {
                info.error = "not PCM (format " + std::to_string(le(b, body, 2)) + ")";
                return info;
            }
            channels = le(b, body + 2, 2);
            rate = le(b, body + 4, 4);
            blockAlign = le(b, body + 12, 2);
            bits = le(b, body + 14, 2);
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 8000 ||
                rate > 48000 || blockAlign != channels * bits / 8) {
                info.error = "unusual PCM layout";
                return info;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                info.error = "data chunk before the fmt chunk";
                return info;
            }
            info.seconds = static_cast<double>(size) / (static_cast<double>(rate) * blockAlign);
            return info;
        }
        at = body + size + (size & 1u);
    }
    info.error = haveFormat ? "no data chunk" : "no fmt chunk";
    return info;
}

std::vector<unsigned char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Sounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sounds, IsAShortPcmWavInTheGameFolder) {
    const fs::path path = soundsFolder() / GetParam().file;
    ASSERT_TRUE(fs::is_regular_file(path)) << path << " is missing";
    const WavInfo wav = readWav(readFile(path));
    ASSERT_EQ(wav.error, "") << path;
    EXPECT_GT(wav.seconds, 0.0) << path;
    EXPECT_LT(wav.seconds, GetParam().maxSeconds) << path;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, Sounds, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& param) {
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(SoundFolder, AllTogetherStaySmall) {
    std::uintmax_t total = 0;
    for (const SoundCase& sound : kSounds) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(soundsFolder() / sound.file, ec);
        total += ec ? 0 : size;
    }
    EXPECT_GT(total, 0u);
    EXPECT_LT(total, kMaxTotalBytes);
}

// The check above is only as good as its reader: files a player cannot use must fail it.
TEST(SoundFolder, ReaderRejectsBrokenFiles) {
    auto wav = [](std::uint16_t format, std::uint32_t dataSize, std::size_t dataBytes) {
        std::vector<unsigned char> b;
        auto put = [&b](std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                b.push_back(static_cast<unsigned char>(v >> (8 * i)));
            }
        };
        for (char c : std::string("RIFF")) {
            b.push_back(static_cast<unsigned char>(c));
        }
        put(0, 4);
        for (char c : std::string("WAVEfmt ")) {
            b.push_back(static_cast<unsigned char>(c));
        }
        put(16, 4);
        put(format, 2);
        put(1, 2);
        put(22050, 4);
        put(44100, 4);
        put(2, 2);
        put(16, 2);
        for (char c : std::string("data")) {
            b.push_back(static_cast<unsigned char>(c));
        }
        put(dataSize, 4);
        b.resize(b.size() + dataBytes);
        return b;
    };
    const WavInfo good = readWav(wav(1, 22050, 22050));
    EXPECT_EQ(good.error, "");
    EXPECT_DOUBLE_EQ(good.seconds, 0.5);

    EXPECT_NE(readWav(wav(3, 22050, 22050)).error, ""); // float samples
    EXPECT_NE(readWav(wav(1, 22050, 100)).error, "");   // cut short
    std::vector<unsigned char> notRiff = wav(1, 4, 4);
    notRiff[0] = 'X';
    EXPECT_NE(readWav(notRiff).error, "");
    EXPECT_NE(readWav({}).error, "");
}

} // namespace
