#pragma once
// Writing .ipuz files: version 2, kind crossword.
#include "convert/Crossword.h"

#include <string>

namespace xwd::convert {

// The crossword as an .ipuz document: dimensions, the puzzle (numbers,
// blocks, omitted squares as null), solution, saved entries, the Across and
// Down clues as [number, "text"], title and author. Texts are written with
// &, < and > as references, so ReadIpuz gives back the same texts.
std::string WriteIpuz(const Crossword &cw);

} // namespace xwd::convert
