#include "model/PuzzleRecord.h"

#include <algorithm>

namespace xwd {

std::string ShortString::Text() const {
    const std::size_t n = std::min<std::size_t>(Length, sizeof(Chars));
    return std::string(reinterpret_cast<const char *>(Chars), n);
}

void ShortString::SetText(const std::string &text) {
    const std::size_t n = std::min(text.size(), sizeof(Chars));
    std::copy_n(text.data(), n, reinterpret_cast<char *>(Chars));
    Length = static_cast<std::uint8_t>(n);
}

std::string PuzzleRecord::ClueText(int i) const {
    if (i < 1 || i > MaxClues)
        return {};
    return Clues[i - 1].Text();
}

} // namespace xwd
