// Loading and saving one puzzle file through PuzzleDocument (the save goes through
// a temporary file that is flushed to disk and renamed over the old one).
#include "model/PuzzleSource.h"
#include "procs/PuzzleDocument.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace xwd;

namespace {

void BM_LoadPuzzle(benchmark::State &state) {
    QTemporaryDir dir;
    PuzzleDocument procs;
    procs.OpenRecord(xwd::MakePuzzle({"CAT", "O#O", "WET"}), {});
    const QString path = dir.filePath("bench.xwd");
    procs.SavePuzzle(path);
    for (auto _ : state)
        procs.LoadPuzzle(path);
}

void BM_SavePuzzle(benchmark::State &state) {
    QTemporaryDir dir;
    PuzzleDocument procs;
    procs.OpenRecord(xwd::MakePuzzle({"CAT", "O#O", "WET"}), {});
    const QString path = dir.filePath("bench.xwd");
    for (auto _ : state)
        procs.SavePuzzle(path);
}

} // namespace

BENCHMARK(BM_LoadPuzzle);
BENCHMARK(BM_SavePuzzle)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
