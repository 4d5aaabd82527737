// Writes the puzzle of the start-up measurement: the benchmarks' 23 by 23
// grid with blocks filled in until it holds 170 words, each with a clue of
// ordinary length.
//   usage: xwd_bench_puzzle FILE.xwd
#include "FullPuzzleSupport.h"

#include <fstream>
#include <iostream>

using namespace xwd;

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: xwd_bench_puzzle FILE.xwd\n";
        return 2;
    }
    constexpr int kWords = 170;
    std::vector<std::string> rows = bench::kFullGrid;
    const auto words = [](const std::vector<std::string> &r) {
        PuzzleRecord rec = xwd::MakePuzzle(r);
        return xwd::AssignClueRefs(rec);
    };
    // A block between letters joins words; one that only shortens the count
    // by the words wanted is kept open.
    for (size_t y = 0; y < rows.size() && words(rows) > kWords; ++y)
        for (size_t x = 0; x < rows[y].size() && words(rows) > kWords; ++x) {
            if (rows[y][x] != '#')
                continue;
            std::vector<std::string> next = rows;
            next[y][x] = 'A';
            if (const int n = words(next); n >= kWords && n < words(rows))
                rows = next;
        }
    if (words(rows) != kWords) {
        std::cerr << "no grid of " << kWords << " words\n";
        return 1;
    }
    const std::string text = "Long river of northern plains crossing three old kingdoms "
                             "on its way to a cold sea";
    std::vector<std::string> clues;
    for (int i = 1; i <= kWords; ++i)
        clues.push_back(text.substr(size_t(i % 7), size_t(12 + (i * 7) % 49)));
    const PuzzleRecord rec = xwd::MakePuzzle(rows, clues, "Ann Setter|0");
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(&rec), sizeof rec);
    if (!out.flush()) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
