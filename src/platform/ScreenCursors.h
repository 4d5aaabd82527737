#pragma once
// The screen cursor table: numbered cursors the program installs at start
// (2 = "PENCIL", 3 = "HANDPNT") and the windows look up by number.
#include <QCursor>

// The numbers of the program's own cursors.
inline constexpr int kPencilCursor = 2; // over the grid
inline constexpr int kHandCursor = 3;   // over the clue list

void SetScreenCursor(int id, const QCursor &cursor);
// The cursor installed under id, or the standard arrow.
QCursor ScreenCursor(int id);
