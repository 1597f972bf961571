// Opening the top-20 table (load, sort, save) with a plain "Scores" and with one that carries
// 100 MB beyond its records, unchanged and with a win entered at each opening: the time of each
// and the peak memory each run adds.
#include "score_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// A kilobyte figure of /proc/self/status ("VmHWM:", "VmRSS:"), 0 when it cannot be read.
qint64 statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(field.size()));
    }
    return 0;
}

// Lets the peak start again from what the process holds now, so that each run shows its own;
// the heap that writing the file left free is given back first, or the run would reuse it
// unseen.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A table of 21 entries, in order, followed by `extra` bytes that are none of the table's.
bool writeScores(const QString& path, qint64 extra) {
    ScoreTable table;
    for (int i = 1; i <= ScoreTable::slotCount; ++i) {
        table.recs[static_cast<std::size_t>(i)].name = QStringLiteral("Player %1").arg(i, 12);
        table.recs[static_cast<std::size_t>(i)].score = 1000.0 * (i % 7) + i;
    }
    table.SortScores();
    if (!table.SaveScores(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    const QByteArray chunk(megabyte, 'x');
    for (qint64 left = extra; left > 0; left -= chunk.size()) {
        const qsizetype n = qsizetype(qMin<qint64>(left, chunk.size()));
        if (file.write(chunk.constData(), n) != n)
            return false;
    }
    return true;
}

void openTheTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scores"));
    if (!writeScores(path, state.range(0) * megabyte)) {
        state.SkipWithError("cannot write Scores");
        return;
    }
    resetPeak();
    const qint64 startKb = statusKb("VmRSS:");
    const bool won = state.range(1) != 0;
    double score = 10000;
    // What the top-20 window does to the file at every opening.
    for (auto _ : state) {
        ScoreTable table;
        table.LoadScores(path);
        if (won) // a better game each time, so that the table changes
            table.enterWin(QStringLiteral("Winner"), score += 1, 5, 0);
        table.SortScores();
        if (!table.SaveScores(path)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    state.counters["peak_MB"] = double(statusKb("VmHWM:") - startKb) / 1024;
    state.counters["file_MB"] = double(QFile(path).size()) / megabyte;
}
BENCHMARK(openTheTable)
    ->ArgNames({"extra_MB", "won"})
    ->ArgsProduct({{0, 100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// The console's lines, then how much slower and heavier the big file is than the plain one.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto peak = run.counters.find("peak_MB"); // keyed by "extra_MB:.../won:..."
            results_[run.run_name.args] = {run.GetAdjustedRealTime(),
                                           peak == run.counters.end() ? 0 : peak->second.value};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* won : {"0", "1"}) {
            const auto plain = results_.find(std::string("extra_MB:0/won:") + won);
            const auto big = results_.find(std::string("extra_MB:100/won:") + won);
            if (plain == results_.end() || big == results_.end() || plain->second.time <= 0)
                continue;
            std::printf("%s, 100 MB beyond the table: %.2f ms vs %.2f ms plain (x%.1f); peak "
                        "+%.1f MB vs +%.1f MB\n",
                        won[0] == '1' ? "a win entered" : "unchanged", big->second.time,
                        plain->second.time, big->second.time / plain->second.time,
                        big->second.peakMb, plain->second.peakMb);
        }
    }

  private:
    struct Result {
        double time = 0;
        double peakMb = 0;
    };
    std::map<std::string, Result> results_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
