// Converting a 21 by 21 .puz into a puzzle record: reading and checking the
// file once (header, boards, strings, every checksum) and building the record
// (numbering, clue matching, code page, letter set).
#include "PuzFileSupport.h"
#include "PuzReader.h"
#include "PuzzleSource.h"
#include "XwdConvert.h"
#include "XwdRules.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

// The bundled 21 by 21 sample as a .puz, its clues cut to 20 characters so the
// file has the size of a typical daily puzzle (about 2 KB).
std::string GrandPuz() {
    std::ifstream in(XWD_SOURCE_DIR "/data/puzzles/Grand.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const PuzzleRecord rec = xwd::ParsePuzzleSource(text.str());
    converttest::PuzContent content;
    for (int y = 1; y <= rec.Size(); ++y) {
        std::string row;
        for (int x = 1; x <= rec.Size(); ++x)
            row += rec.Sol(x, y) == BlockChar ? '#' : static_cast<char>(rec.Sol(x, y));
        content.rows.push_back(row);
    }
    for (const std::string &clue : xwd::ClueListTexts(rec))
        content.clues.push_back(clue.substr(0, 20));
    content.title = "Grand";
    content.copyright = "(c) Wordlatch";
    return converttest::MakePuz(content);
}

void BM_PuzToRecord_21x21(benchmark::State &state) {
    const std::string puz = GrandPuz();
    for (auto _ : state) {
        xwd::convert::Report report;
        PuzzleRecord rec =
            xwd::convert::RecordFromCrossword(xwd::convert::ReadPuz(puz, report), report);
        benchmark::DoNotOptimize(rec);
    }
    state.SetLabel(std::to_string(puz.size()) + " bytes");
}
BENCHMARK(BM_PuzToRecord_21x21);

void BM_ReadPuz_21x21(benchmark::State &state) {
    const std::string puz = GrandPuz();
    for (auto _ : state) {
        xwd::convert::Report report;
        auto cw = xwd::convert::ReadPuz(puz, report);
        benchmark::DoNotOptimize(cw);
    }
}
BENCHMARK(BM_ReadPuz_21x21);

} // namespace

BENCHMARK_MAIN();
