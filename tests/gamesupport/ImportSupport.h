#pragma once
// Crossword files of the other formats for the import tests: a small .puz
// with a clue too long for a puzzle file, a small .ipuz, and a broken .ipuz.
#include "../convert/PuzFileSupport.h"

#include <QByteArray>
#include <string>

using namespace xwd;

namespace importtest {

// 1 Across is 75 characters: the conversion shortens it.
inline const std::string kLongClue =
    "A clue far longer than the sixty characters that a puzzle file keeps for it";

// The grid CAT#S / O#ONE / WET#A / #A#OT / SPA#S of the game's tests, with
// the title "Mews" and the author "Ann Onym".
inline QByteArray Puz(const std::string &firstClue = kLongClue) {
    converttest::PuzContent c;
    c.rows = {"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"};
    c.title = "Mews";
    const int words = converttest::WordCount(c.rows);
    c.clues.push_back(firstClue);
    for (int k = 2; k <= words; ++k)
        c.clues.push_back("Clue " + std::to_string(k));
    return QByteArray::fromStdString(converttest::MakePuz(c));
}

// A 3 by 3 crossword: GAP / O#E / TEN, 1 Across "Space between", 1 Down
// "Went", 2 Down "Writing tool", 3 Across "Ten".
inline QByteArray Ipuz() {
    return QByteArray(R"({
"version": "http://ipuz.org/v2",
"kind": ["http://ipuz.org/crossword#1"],
"author": "Ann Onym",
"dimensions": {"width": 3, "height": 3},
"puzzle": [[1, 0, 2], [0, "#", 0], [3, 0, 0]],
"solution": [["G", "A", "P"], ["O", "#", "E"], ["T", "E", "N"]],
"clues": {"Across": [[1, "Space between"], [3, "Ten"]],
          "Down": [[1, "Went"], [2, "Writing tool"]]}
})");
}

// Not JSON: a comma is missing.
inline QByteArray BrokenIpuz() {
    return QByteArray(
        R"({"version": "http://ipuz.org/v2" "kind": ["http://ipuz.org/crossword#1"]})");
}

} // namespace importtest
