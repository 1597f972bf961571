// A reader for the rich text that word processors write, for showing the guide.
#pragma once

#include <QByteArray>

class QTextDocument;

// Fills doc with the rich text of rtf; what cannot be read is skipped.
// Bytes that do not start with "{\rtf" are no rich text at all and are shown as plain text
// (UTF-8, or Windows-1252 where they are not valid UTF-8). Broken rich text shows what it
// can: unbalanced braces are ignored, groups nested deeper than a thousand share the state
// of the thousandth, and a truncated file ends where its bytes end. Runs in linear time.
void readRtf(const QByteArray& rtf, QTextDocument& doc);
