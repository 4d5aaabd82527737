// Converting a 21 by 21 .puz into a puzzle record: reading and checking the
// file once (header, boards, strings, every checksum) and building the record
// (numbering, clue matching, code page, letter set); reading a locked 15 by 15
// .puz, which tries all 10,000 keys (the target: under 10 ms).
#include "TestPuzzles.h"
#include "convert/PuzReader.h"
#include "convert/RecordConversion.h"
#include "model/PuzzleSource.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

using namespace xwd;

namespace {

// The bundled 21 by 21 sample.
converttest::TestContent Grand() {
    std::ifstream in(XWD_SOURCE_DIR "/data/puzzles/Grand.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return converttest::Grand(xwd::ParsePuzzleSource(text.str()));
}

// The sample as a .puz, its clues cut to 20 characters so the file has the
// size of a typical daily puzzle (about 2 KB).
std::string GrandPuz() {
    const converttest::TestContent grand = Grand();
    converttest::PuzContent content;
    content.rows = grand.rows;
    for (const std::string &clue : grand.clues)
        content.clues.push_back(xwd::Utf8ToBytes(clue).substr(0, 20));
    content.title = "Grand";
    content.copyright = "(c) Wordlatch";
    return converttest::MakePuz(content);
}

void BM_PuzToRecord_21x21(benchmark::State &state) {
    const std::string puz = GrandPuz();
    for (auto _ : state) {
        xwd::convert::Report report;
        xwd::PuzzleRecord rec =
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

// A 15 by 15 of 188 letters and 37 blocks (the usual daily size): the
// bundled 21 by 21's letters in a block pattern of its own, locked with a
// key, read as a whole. Every key is tried whatever the key is.
std::string Locked15() {
    const converttest::TestContent grand = Grand();
    converttest::PuzContent content;
    for (int y = 1; y <= 15; ++y) {
        std::string row = grand.rows[static_cast<std::size_t>(y - 1)].substr(0, 15);
        for (int x = 1; x <= 15; ++x) {
            char &square = row[static_cast<std::size_t>(x - 1)];
            square = (y + 2 * x) % 6 == 0 ? '#' : square == '#' ? 'E' : square;
        }
        content.rows.push_back(row);
    }
    content.lockKey = 9871;
    return converttest::MakePuz(content);
}

void BM_UnlockPuz_15x15(benchmark::State &state) {
    const std::string puz = Locked15();
    std::size_t letters = 0;
    for (char c : puz.substr(0x34, 225))
        letters += c != '.';
    for (auto _ : state) {
        xwd::convert::Report report;
        auto cw = xwd::convert::ReadPuz(puz, report);
        benchmark::DoNotOptimize(cw);
    }
    state.SetLabel(std::to_string(letters) + " letters, 10000 keys");
}
BENCHMARK(BM_UnlockPuz_15x15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
