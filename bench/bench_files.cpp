// How long the guide takes to read and the score table to load, sort and save.
#include "rtf_reader.h"
#include "score_table.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

void readGuide(benchmark::State& state) {
    QFile file(QStringLiteral(SWOON_TEST_ASSETS_DIR "/qsguide.rtf"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("qsguide.rtf is missing");
        return;
    }
    const QByteArray rtf = file.readAll();
    for (auto _ : state) {
        QTextDocument doc;
        readRtf(rtf, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * rtf.size());
}
BENCHMARK(readGuide);

// A guide of one unbroken paragraph of 1 MB, read and laid out at the guide's width.
void layOutAHugeParagraph(benchmark::State& state) {
    const QByteArray rtf = "{\\rtf1 " + QByteArray("Call her first. ").repeated(64 * 1024) + "}";
    for (auto _ : state) {
        QTextDocument doc;
        readRtf(rtf, doc);
        doc.setTextWidth(544);
        benchmark::DoNotOptimize(doc.size()); // the whole layout
    }
}
BENCHMARK(layOutAHugeParagraph)->Unit(benchmark::kMillisecond);

// Guides taller than a text layout could hold before the reader bounded them, and the tallest
// the reader now lets through, read and laid out at the guide's width: each within a second.
void layOutATallGuide(benchmark::State& state, const QByteArray& rtf) {
    for (auto _ : state) {
        QTextDocument doc;
        readRtf(rtf, doc);
        doc.setTextWidth(544);
        benchmark::DoNotOptimize(doc.size()); // the whole layout
    }
}

QByteArray arialGuide(const QByteArray& body) {
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + body + "}";
}

BENCHMARK_CAPTURE(layOutATallGuide, spaceOf22InchesBeforeEachParagraph,
                  arialGuide(QByteArray("\\sb31680 a\\par ").repeated(3950)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutATallGuide, fontOf1638PointsOnEachParagraph,
                  arialGuide(QByteArray("\\fs3276 a\\par ").repeated(3950)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutATallGuide, fontOf1638PointsInOneParagraph,
                  arialGuide("\\fs3276 " + QByteArray("a ").repeated(3950)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutATallGuide, aMegabyteOfLinesOfTheLargestFont,
                  arialGuide("\\fs144 " + QByteArray("a\\line ").repeated(150000)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutATallGuide, aMegabyteOfEmptyParagraphs,
                  arialGuide(QByteArray("\\par ").repeated(200000)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(layOutATallGuide, aMegabyteOfEmptyLinesOfPlainText, QByteArray(1024 * 1024, '\n'))
    ->Unit(benchmark::kMillisecond);

void openTheTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scores"));
    ScoreTable table;
    for (int i = 1; i <= 21; ++i) {
        table.recs[static_cast<std::size_t>(i)].name = QStringLiteral("Player %1").arg(i, 12);
        table.recs[static_cast<std::size_t>(i)].score = 1000.0 * (i % 7);
    }
    static_cast<void>(table.SaveScores(path));
    // What the top-20 window does at every opening.
    for (auto _ : state) {
        ScoreTable t;
        t.LoadScores(path);
        t.SortScores();
        benchmark::DoNotOptimize(t.SaveScores(path));
    }
}
BENCHMARK(openTheTable);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
