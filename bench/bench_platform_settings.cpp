// One settings read from a file of 30 values, as every window show and grid
// resize does it: the file is opened and scanned afresh each time.
#include "platform/Settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace xwd;

namespace {

struct SettingsFile {
    QTemporaryDir dir;
    SettingsFile() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        for (int i = 0; i < 28; ++i)
            WriteSetting(QStringLiteral("Value%1").arg(i),
                         i % 2 ? QStringLiteral("/home/player/puzzles/sunday%1.xwd").arg(i)
                               : QString::number(i));
        WriteSetting("FontName", "Arial");
        WriteSetting("FontSize", 11); // the last line: the whole file is scanned
    }
};

void BM_ReadSetting(benchmark::State &state) {
    static SettingsFile file;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSetting("FontSize", 0));
    if (ReadSetting("FontSize", 0) != 11)
        state.SkipWithError("the setting was not read");
}
BENCHMARK(BM_ReadSetting)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
