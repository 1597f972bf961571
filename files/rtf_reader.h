// A reader for the rich text that word processors write, for showing the guide.
#pragma once

#include <QByteArray>

class QTextDocument;

// The text layout takes time by the square of a paragraph's length, so a paragraph is broken
// after a blank once it is this long, and anywhere once it reaches the hard length.
constexpr qsizetype paragraphBreakLength = 4000;
constexpr qsizetype maxParagraphLength = 5000;

// A guide is a few pages. Laid out at least minPageWidth pixels wide, a document the reader
// fills is no taller than about maxDocumentHeight pixels, far below the height at which the
// text layout stalls; the file's text beyond that is not shown.
constexpr qreal minPageWidth = 480;
constexpr qreal maxDocumentHeight = 2'000'000;

// Fills doc with the rich text of rtf; what cannot be read is skipped.
// Bytes that do not start with "{\rtf" are no rich text at all and are shown as plain text
// (UTF-8, or Windows-1252 where they are not valid UTF-8). Broken rich text shows what it
// can: unbalanced braces are ignored, groups nested deeper than a thousand share the state
// of the thousandth, and a truncated file ends where its bytes end. Sizes, indents and spaces
// beyond what a guide's box can show are taken as the most it can. Runs in linear time, and no
// paragraph is longer than maxParagraphLength.
void readRtf(const QByteArray& rtf, QTextDocument& doc);
