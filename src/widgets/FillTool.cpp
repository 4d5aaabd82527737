#include "widgets/FillTool.h"

#include "platform/Errors.h"
#include "widgets/ArtDraw.h"

#include <QVariant>
#include <QWidget>

namespace xwd {

namespace {

QObject *CheckedControl(QObject *owner) {
    if (!qobject_cast<QWidget *>(owner))
        throw GameError("The owner of Filler should be desendant of TControl");
    return owner;
}

constexpr StyleClass kFillClasses[] = {StyleClassOf<TSolidFill>(), StyleClassOf<TGradientFill>(),
                                       StyleClassOf<TPictureFill>()};

} // namespace

StyleClasses FillStyleClasses() { return kFillClasses; }

TColor OwnerColor(const QObject *owner) {
    const QVariant color = owner ? owner->property("Color") : QVariant();
    if (color.isValid())
        return TColor(color.toUInt());
    if (auto *w = qobject_cast<const QWidget *>(owner))
        return FromQColor(w->palette().color(w->backgroundRole()));
    return clWhite;
}

TSolidFill::TSolidFill(QObject *owner, StyleHolder *holder)
    : PersistentStyle(CheckedControl(owner), holder) {}

StyleClasses TSolidFill::Family() const { return FillStyleClasses(); }

void TSolidFill::Changed() {
    if (auto *w = qobject_cast<QWidget *>(Owner()))
        w->update();
}

void TSolidFill::FillArea(TCanvas &canvas, const TRect &r) {
    canvas.Brush.Color = OwnerColor(Owner());
    canvas.Brush.Style = TBrush::bsSolid;
    canvas.FillRect(r);
}

TPictureFill::TPictureFill(QObject *owner, StyleHolder *holder) : TSolidFill(owner, holder) {}

void TPictureFill::SetPicture(const QImage &picture) {
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    Changed();
}

void TPictureFill::FillArea(TCanvas &canvas, const TRect &r) {
    const int w = picture_.width(), h = picture_.height();
    if (picture_.isNull() || w <= 0 || h <= 0) {
        TSolidFill::FillArea(canvas, r);
        return;
    }
    const TCopyMode mode = canvas.CopyMode;
    canvas.CopyMode = cmSrcCopy;
    for (int y = r.Top; y < r.Bottom; y += h)
        for (int x = r.Left; x < r.Right; x += w)
            canvas.Draw(x, y, picture_);
    canvas.CopyMode = mode;
}

TGradientFill::TGradientFill(QObject *owner, StyleHolder *holder)
    : TSolidFill(owner, holder), from_(OwnerColor(owner)), to_(from_) {}

void TGradientFill::SetFromColor(TColor c) {
    if (c == from_)
        return;
    from_ = c;
    Changed();
}

void TGradientFill::SetToColor(TColor c) {
    if (c == to_)
        return;
    to_ = c;
    Changed();
}

void TGradientFill::SetAngle(int degrees) {
    if (degrees == angle_)
        return;
    angle_ = degrees;
    Changed();
}

void TGradientFill::FillArea(TCanvas &canvas, const TRect &r) {
    if (from_ == to_) {
        canvas.Brush.Color = FixedToColor(ColorToFixed(from_));
        canvas.Brush.Style = TBrush::bsSolid;
        canvas.FillRect(r);
        return;
    }
    // Only the angle modulo a full turn matters; this keeps the product in range.
    GradientFill(canvas, from_, to_, int(qint64(angle_) % 360 * 10), r);
}

} // namespace xwd
