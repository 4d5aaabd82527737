#pragma once
// The arithmetic of the preset window layouts.
#include "platform/Settings.h"

namespace xwd {

// What a preset layout (codes 1 to 4) stores, for a grid of n squares a side,
// the grid area's height, the child area's width and the small caption's
// height: the square side S = areaHeight div (n + 1) (at least 1), the grid
// window's bounds (width G = n*S + 9, height V = c + n*S + 12), the clue
// window's bounds (width clientWidth - G - 24, at least 1) with 8 pixels
// between the windows and to the edges, and where the clue bar goes.
// Layouts 1 and 2 put the grid on the left, 3 and 4 on the right; 1 and 3
// put the clue bar at the bottom.
struct PresetPlaces {
    int Square = 1;
    WindowBounds Grid, Clues;
    bool CluesOnBottom = true;
};
PresetPlaces PresetLayout(int code, int n, int areaHeight, int clientWidth, int caption);

} // namespace xwd
