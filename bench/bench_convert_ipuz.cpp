// Reading a 1 MB .ipuz whose root object has 50,000 members (a crossword
// and a large extension of the file's own): the JSON reader keeps objects of
// any size linear, so this takes milliseconds (the target: well under a
// second).
#include "convert/IpuzReader.h"
#include "convert/Json.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace xwd;

namespace {

std::string ManyMembers(int members) {
    std::string text = R"({"version": "http://ipuz.org/v2",
"kind": ["http://ipuz.org/crossword#1"], "dimensions": {"width": 2, "height": 2},
"puzzle": [[1, 2], [3, 0]], "solution": [["A", "B"], ["C", "D"]],
"clues": {"Across": [[1, "p"], [3, "q"]], "Down": [[1, "r"], [2, "s"]]})";
    for (int k = 0; k < members - 6; ++k)
        text += ",\n\"x:m" + std::to_string(k) + "\": \"value\"";
    return text + "}\n";
}

void BM_ReadIpuz_50000Members(benchmark::State &state) {
    const std::string ipuz = ManyMembers(50000);
    for (auto _ : state) {
        xwd::convert::Report report;
        auto cw = xwd::convert::ReadIpuz(ipuz, report);
        benchmark::DoNotOptimize(cw);
    }
    state.SetLabel(std::to_string(ipuz.size()) + " bytes");
}
BENCHMARK(BM_ReadIpuz_50000Members)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
