#pragma once
// Building puzzle records from text: the readable source form of the sample
// puzzles, and the grid drawings the tests use.
//
// Source form (UTF-8 text; converted to Windows-1252 through the code page):
//
//   ; A line starting with ';' is a comment. Blank lines separate sections.
//   author: Ann Setter      the author part of the Byline (at most 60 bytes
//                           together with the language suffix)
//   language: 4             optional, 0..9: the Byline becomes "Ann Setter|4";
//                           without it the Byline is the author alone (code 0)
//   grid:                   the rows follow, one a line, top row first, until a
//   CAT#S                   blank line or the next keyword: '#' a block square,
//   O.E.T                   '.' a letter square whose solution is unknown
//   ...                     (a space), any other character its solution letter.
//                           N rows of N characters, N from 1 to 23.
//   clues:                  one clue a line, in the clue list order (reading
//   1A Feline pet           order, Across before Down at one square): the
//   1D Small bed            printed square number, A or D, then the text
//   ...                     (1 to 60 bytes). Every word has exactly one clue.
//
// The keywords may come in any order, each once; "grid:" and "clues:" are
// required. Word starts are numbered and every square of a word gets its
// word's clue index, as MakePuzzle does.
#include "model/PuzzleRecord.h"

#include <string>
#include <vector>

namespace xwd {

// A record drawn as text. rows: one string a row, '#' a block, '.' a letter
// square with a space as its solution, any other character its solution
// letter (a Windows-1252 byte, or UTF-8 text converted by the code page).
// GridSize = rows.size(); every row must be that long (else
// std::invalid_argument). Word starts get the indexes 1, 2, 3 in reading
// order (Across before Down at one square) and every square of a word gets
// its word's index in that direction; Clues[k] = clues[k - 1], "Clue k" for
// words without one; Byline = byline; Entries all 0; every other byte 0.
PuzzleRecord MakePuzzle(const std::vector<std::string> &rows,
                        const std::vector<std::string> &clues = {}, const std::string &byline = "");

// Entries drawn the same way: a character is that entry, '.' or '#' is 0.
// rows must match the record's GridSize (else std::invalid_argument).
void SetEntries(PuzzleRecord &rec, const std::vector<std::string> &rows);

// Sets ClueRefs from the grid: all slots 0, then word k (in clue list order)
// gets index k on every one of its squares. Returns the number of words;
// throws std::invalid_argument above 179 words or for a GridSize outside 1..23.
int AssignClueRefs(PuzzleRecord &rec);

// Parses the source form above. Throws std::runtime_error whose text starts
// with "line N: " for malformed input.
PuzzleRecord ParsePuzzleSource(const std::string &text);

// The faults of a record as a crossword file of ours: GridSize outside 1..23,
// word starts not numbered 1, 2, 3 in clue list order, a square of a word not
// carrying its word's index (or a square outside any word carrying one), an
// open square in no word of two or more squares, a word without clue text, a
// solution letter outside the language's letter set. Empty when sound.
std::vector<std::string> CheckPuzzle(const PuzzleRecord &rec);

} // namespace xwd
