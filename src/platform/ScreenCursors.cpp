#include "ScreenCursors.h"

#include <map>

namespace {
std::map<int, QCursor> &CursorTable() {
    static std::map<int, QCursor> table;
    return table;
}
} // namespace

void SetScreenCursor(int id, const QCursor &cursor) { CursorTable()[id] = cursor; }

QCursor ScreenCursor(int id) {
    const auto &table = CursorTable();
    const auto it = table.find(id);
    return it == table.end() ? QCursor(Qt::ArrowCursor) : it->second;
}
