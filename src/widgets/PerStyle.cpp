#include "widgets/PerStyle.h"

namespace xwd {

PersistentStyle::PersistentStyle(QObject *owner, StyleHolder *holder)
    : owner_(owner), holder_(holder) {}

PersistentStyle::~PersistentStyle() = default;

void PersistentStyle::Changed() {}

StyleClasses PersistentStyle::Family() const { return {}; }

QLatin1StringView StyleName(const QMetaObject *meta) {
    const QLatin1StringView full(meta->className());
    const qsizetype colon = full.lastIndexOf(QLatin1StringView("::"));
    return colon < 0 ? full : full.sliced(colon + 2);
}

QString PersistentStyle::Style() const { return StyleName(metaObject()); }

void PersistentStyle::SetStyle(const QString &name) {
    ChangeStyleClass(FindStyleClass(Family(), name));
}

void PersistentStyle::ChangeStyleClass(StyleClass cls) {
    if (!cls || cls->Meta == metaObject() || !holder_)
        return;
    std::unique_ptr<PersistentStyle> created = cls->Create(owner_, holder_);
    PersistentStyle *fresh = created.get();
    StyleHolder *holder = holder_;
    // Storing the new object destroys this one, which may be the holder's
    // current value: nothing of this object is used after the next line.
    *holder = std::move(created);
    fresh->Changed();
}

StyleClass FindStyleClass(StyleClasses family, const QString &name) {
    for (StyleClass c : family)
        if (name.compare(StyleName(c->Meta), Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

} // namespace xwd
