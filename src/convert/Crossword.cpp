#include "convert/Crossword.h"

namespace xwd::convert {

std::string SquareName(int col, int row) {
    return "row " + std::to_string(row) + " column " + std::to_string(col);
}

std::string ClueName(int number, Direction dir) {
    return std::to_string(number) + (dir == Down ? " Down" : " Across");
}

} // namespace xwd::convert
