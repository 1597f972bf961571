// The Windows-1252 code page: the one table behind the record files' text and the guide.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The character a byte stands for. Every byte has one: the five codes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same number, as
// Windows reads them, so text read from a file and written back keeps its bytes.
QChar fromWindows1252(unsigned char byte);
// The byte for a code point, or -1 when the code page has none.
int toWindows1252(char32_t codePoint);

// Text to a fixed-width field: Windows-1252, "?" for what it cannot hold, cut to width or
// padded with blanks.
QByteArray encodeAnsi(const QString& text, int width);
// A Windows-1252 field back to text, as it stands (blanks kept).
QString decodeAnsi(const QByteArray& bytes);
