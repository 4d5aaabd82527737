#pragma once
// The screen cursor table: numbered cursors the program installs at start
// (2 = "PENCIL", 3 = "HANDPNT") and the windows look up by number.
#include <QCursor>

#include <functional>

namespace xwd {

// The numbers of the program's own cursors.
inline constexpr int kPencilCursor = 2; // over the grid
inline constexpr int kHandCursor = 3;   // over the clue list

void SetScreenCursor(int id, const QCursor &cursor);
// The same with the cursor made by make when it is first looked up (its
// picture decoded only then).
void SetScreenCursor(int id, std::function<QCursor()> make);
// The cursor installed under id, or the standard arrow.
QCursor ScreenCursor(int id);

} // namespace xwd
