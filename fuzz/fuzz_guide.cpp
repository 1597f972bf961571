// The guide "qsguide.rtf" read into a document and laid out at the width of the guide's box, as
// the guide window shows it: a layout that takes seconds is a finding as much as a crash.
// Run with -timeout of a few seconds.
//
// Input: the file "qsguide.rtf".
#include "rtf_reader.h"
#include "scratch_file.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdlib>

namespace {
// The guide's box is 544 pixels wide; its frame leaves this much for the text.
constexpr qreal guideWidth = 540;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Layout needs fonts, and fonts need an application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    InputBytes in(data, size);
    const QByteArray rtf = in.rest();
    QTextDocument doc;
    readRtf(rtf, doc);
    doc.setTextWidth(guideWidth);
    const QSizeF laidOut = doc.documentLayout()->documentSize();
    require(laidOut.width() >= 0 && laidOut.height() >= 0, "the layout has a size");
    // Each character shown stands for a byte read; only the breaks of over-long paragraphs come
    // on top.
    const QString shown = doc.toPlainText();
    require(shown.size() - shown.count(QLatin1Char('\n')) <= rtf.size(),
            "each character shown stands for a byte read");
    return 0;
}
