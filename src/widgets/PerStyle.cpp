/*
 * Keeps one program-wide list of style classes and lets a style replace itself, in its owner's
 * field, by an object of a class looked up there by name.
 */
#include "PerStyle.h"

namespace {

std::vector<TStyleClass> &Registry() {
    // Built on first use, so a registration made during another file's static initialisation finds
    // the list ready.
    static std::vector<TStyleClass> classes;
    return classes;
}

} // namespace

TPersistentStyle::TPersistentStyle(QObject *owner, TStyleHolder *holder)
    : owner_(owner), holder_(holder) {}

TPersistentStyle::~TPersistentStyle() = default;

void TPersistentStyle::Changed() {}

QString TPersistentStyle::Style() const { return QString::fromLatin1(metaObject()->className()); }

void TPersistentStyle::SetStyle(const QString &name) { ChangeStyleClass(FindStyleClass(name)); }

void TPersistentStyle::ChangeStyleClass(TStyleClass cls) {
    // An unknown name comes here from SetStyle as a null class, so it leaves the style unchanged.
    if (!cls || cls->Meta == metaObject() || !holder_)
        return;
    std::unique_ptr<TPersistentStyle> created = cls->Create(owner_, holder_);
    // Taken before the move below empties created.
    TPersistentStyle *fresh = created.get();
    TStyleHolder *holder = holder_;
    // Storing the new object destroys this one, which may be the holder's
    // current value: nothing of this object is used after the next line.
    *holder = std::move(created);
    fresh->Changed();
}

const std::vector<TStyleClass> &StyleClasses() { return Registry(); }

void RegisterStyles(std::initializer_list<TStyleClass> classes) {
    for (TStyleClass c : classes)
        Registry().push_back(c);
}

TStyleClass FindStyleClass(const QString &name) {
    for (TStyleClass c : Registry())
        if (name.compare(QLatin1StringView(c->Meta->className()), Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}
