#pragma once
// The 16 colours the preferences offer, by cell of the 4 by 4 colour chooser
// (counted by rows), with the names the font chooser shows.
#include "platform/Color.h"

#include <array>

namespace xwd {

inline constexpr std::array<TColor, 16> StandardColors = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

inline constexpr std::array<const char *, 16> StandardColorNames = {
    "Black", "Maroon", "Green", "Olive",  "Navy", "Purple",  "Teal", "Silver",
    "Gray",  "Red",    "Lime",  "Yellow", "Blue", "Fuchsia", "Aqua", "White"};

} // namespace xwd
