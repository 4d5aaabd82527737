#include "platform/ScreenCursors.h"

#include <map>
#include <variant>

namespace xwd {

namespace {
using TEntry = std::variant<QCursor, std::function<QCursor()>>;
std::map<int, TEntry> &CursorTable() {
    static std::map<int, TEntry> table;
    return table;
}
} // namespace

void SetScreenCursor(int id, const QCursor &cursor) { CursorTable()[id] = cursor; }

void SetScreenCursor(int id, std::function<QCursor()> make) { CursorTable()[id] = std::move(make); }

QCursor ScreenCursor(int id) {
    auto &table = CursorTable();
    const auto it = table.find(id);
    if (it == table.end())
        return QCursor(Qt::ArrowCursor);
    if (auto *make = std::get_if<std::function<QCursor()>>(&it->second)) {
        const QCursor made = (*make)();
        it->second = made;
    }
    return std::get<QCursor>(it->second);
}

} // namespace xwd
