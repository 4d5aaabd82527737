#pragma once
// The screen cursor table: numbered cursors the program installs at start
// (2 = "PENCIL", 3 = "HANDPNT") and the windows look up by number. The
// program's services own the one table the windows share.
#include <QCursor>

#include <functional>
#include <map>
#include <variant>

namespace xwd {

// The numbers of the program's own cursors.
inline constexpr int kPencilCursor = 2; // over the grid
inline constexpr int kHandCursor = 3;   // over the clue list

class ScreenCursors {
public:
    void Set(int id, const QCursor &cursor);
    // The same with the cursor made by make when it is first looked up (its
    // picture decoded only then).
    void Set(int id, std::function<QCursor()> make);
    // The cursor installed under id, or the standard arrow.
    QCursor Cursor(int id);

private:
    std::map<int, std::variant<QCursor, std::function<QCursor()>>> table_;
};

} // namespace xwd
