#pragma once
// Persistent styles: small objects owned by one control, held in one of its
// fields, whose class is chosen by name. Writing the name of another class of
// the style's family (a constant table its classes share) to its Style
// property replaces the object, in the owner's field, by a new object of that
// class (created with the same owner and holder).
//
// Ownership: the owner's field (the holder) owns the style. After a Style
// write the old object is destroyed; no one may keep a pointer to it.
#include <QObject>
#include <QString>
#include <memory>
#include <span>

namespace xwd {

class PersistentStyle;

// The owner's field that holds a style.
using StyleHolder = std::unique_ptr<PersistentStyle>;

// A class reference: the class's meta-object and its virtual constructor.
struct StyleClassInfo {
    const QMetaObject *Meta;
    std::unique_ptr<PersistentStyle> (*Create)(QObject *owner, StyleHolder *holder);
};
using StyleClass = const StyleClassInfo *;
// A family of style classes, in its own order.
using StyleClasses = std::span<const StyleClass>;

class PersistentStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Style READ Style WRITE SetStyle)
public:
    // The virtual constructor: stores owner (not owned) and holder.
    PersistentStyle(QObject *owner, StyleHolder *holder);
    ~PersistentStyle() override;

    QObject *Owner() const { return owner_; }
    StyleHolder *Holder() const { return holder_; }

    // The look has changed. Does nothing here.
    virtual void Changed();

    // The classes this style may become by name; none here.
    virtual StyleClasses Family() const;

    // The class name ("TSolidFill").
    QString Style() const;
    // ChangeStyleClass(FindStyleClass(Family(), name)). May destroy this object.
    void SetStyle(const QString &name);
    // Replaces this object at Holder by a new one of cls and calls its
    // Changed; does nothing when cls is none or this object's own class.
    // This object is destroyed: the caller must not touch it afterwards.
    void ChangeStyleClass(StyleClass cls);

private:
    QObject *owner_;
    StyleHolder *holder_;
};

// A style class is known by its class name without the namespace
// ("TSolidFill"): the name the Style property reads and writes.
QLatin1StringView StyleName(const QMetaObject *meta);

template <class T>
std::unique_ptr<PersistentStyle> CreateStyle(QObject *owner, StyleHolder *holder) {
    return std::make_unique<T>(owner, holder);
}
template <class T>
inline constexpr StyleClassInfo kStyleClassInfo{&T::staticMetaObject, &CreateStyle<T>};

// The class reference of T (T needs a constructor taking owner and holder), a
// constant: a family is a constexpr table of them.
template <class T> constexpr StyleClass StyleClassOf() { return &kStyleClassInfo<T>; }

// The first class of the family whose name equals name, ignoring letter case;
// nullptr when none does.
StyleClass FindStyleClass(StyleClasses family, const QString &name);

} // namespace xwd
