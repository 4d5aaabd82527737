#pragma once
// A crossword as the other file formats describe it, before it becomes a
// puzzle record: any width and height, texts in UTF-8, letters that may span
// several characters (rebus squares), numbers as the file gives them.
#include "model/WordRules.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace xwd::convert {

// A file that cannot be converted; the text says why, for the user.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line per thing a conversion changed, left out or warns about.
using Report = std::vector<std::string>;

struct Cell {
    bool block = false;   // a block square
    bool omitted = false; // no square at all (shown as a block where the target has none)
    std::string solution; // UTF-8; empty when the file gives none; two or more characters: rebus
    std::string entry;    // the player's letter(s), UTF-8; empty when none
    int number = 0;       // the number the file prints in the square, 0 for none
    bool circled = false;
};

struct Clue {
    int number = 0;
    Direction dir = Across;
    std::string text; // plain UTF-8 text, markup removed
};

struct Crossword {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells; // row by row from the top, each row from the left
    std::vector<Clue> clues; // in the file's order
    std::string title, author, copyright, notes;

    // col and row from 1; callers keep them inside width and height.
    Cell &At(int col, int row) { return cells[Index(col, row)]; }
    const Cell &At(int col, int row) const { return cells[Index(col, row)]; }

private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(col - 1);
    }
};

// "row 2 column 5"
std::string SquareName(int col, int row);
// "12 Across"
std::string ClueName(int number, Direction dir);

} // namespace xwd::convert
