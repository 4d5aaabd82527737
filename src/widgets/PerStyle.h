#pragma once
// Persistent styles: small objects owned by one control, held in one of its
// fields, whose class is chosen by name. Writing another registered class
// name to a style's Style property replaces the object, in the owner's field,
// by a new object of that class (created with the same owner and holder).
//
// Ownership: the owner's field (the holder) owns the style. After a Style
// write the old object is destroyed; no one may keep a pointer to it.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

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

    // The class name ("TSolidFill").
    QString Style() const;
    // ChangeStyleClass(FindStyleClass(name)). May destroy this object.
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

// The class reference of T (T needs a constructor taking owner and holder).
template <class T> StyleClass StyleClassOf() {
    static const StyleClassInfo info{
        &T::staticMetaObject,
        [](QObject *owner, StyleHolder *holder) -> std::unique_ptr<PersistentStyle> {
            return std::make_unique<T>(owner, holder);
        }};
    return &info;
}

// The registered classes, in registration order (lives for the whole run).
const std::vector<StyleClass> &StyleClasses();
// Appends each class, in order.
void RegisterStyles(std::initializer_list<StyleClass> classes);
// The first registered class whose name equals name, ignoring letter case;
// nullptr when none does.
StyleClass FindStyleClass(const QString &name);

} // namespace xwd
