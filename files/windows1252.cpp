// The Windows-1252 code page, both ways.
#include "windows1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> highTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

} // namespace

QChar fromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(highTable[byte - 0x80]);
    return QChar(byte);
}

int toWindows1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (highTable[i] == codePoint)
            return 0x80 + i;
    }
    return -1;
}

QByteArray encodeAnsi(const QString& text, int width) {
    if (width <= 0)
        return {};
    QByteArray out;
    out.reserve(width);
    // Composed form first, so that a letter typed as base plus accent still finds its byte.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    for (qsizetype i = 0; i < composed.size() && out.size() < width; ++i) {
        char32_t cp = composed.at(i).unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < composed.size() &&
            composed.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(composed.at(i), composed.at(i + 1));
            ++i;
        }
        const int byte = toWindows1252(cp);
        out.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

QString decodeAnsi(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = fromWindows1252(static_cast<unsigned char>(bytes.at(i)));
    return text;
}
