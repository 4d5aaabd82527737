#include "platform/ScreenCursors.h"

namespace xwd {

void ScreenCursors::Set(int id, const QCursor &cursor) { table_[id] = cursor; }

void ScreenCursors::Set(int id, std::function<QCursor()> make) { table_[id] = std::move(make); }

QCursor ScreenCursors::Cursor(int id) {
    const auto it = table_.find(id);
    if (it == table_.end())
        return QCursor(Qt::ArrowCursor);
    if (auto *make = std::get_if<std::function<QCursor()>>(&it->second)) {
        const QCursor made = (*make)();
        it->second = made;
    }
    return std::get<QCursor>(it->second);
}

} // namespace xwd
