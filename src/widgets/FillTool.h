#pragma once
// Fill styles: how an area of a control is painted. The owner must be a
// control (a QWidget); its colour is its "Color" property when it has one,
// else its background colour.
#include "platform/TCanvas.h"
#include "widgets/PerStyle.h"

#include <QImage>

namespace xwd {

// Paints in the owner's colour.
class TSolidFill : public PersistentStyle {
    Q_OBJECT
public:
    // Throws GameError when owner is not a control.
    TSolidFill(QObject *owner, StyleHolder *holder);
    // The fill classes (FillStyleClasses).
    StyleClasses Family() const override;
    // Asks the owner to repaint.
    void Changed() override;
    // Paints r of the canvas with this fill.
    virtual void FillArea(TCanvas &canvas, const TRect &r);
};

// Tiles a picture from the area's top-left corner; an empty picture (also one
// of zero width or height) paints as the solid fill.
class TPictureFill : public TSolidFill {
    Q_OBJECT
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture)
public:
    TPictureFill(QObject *owner, StyleHolder *holder);
    const QImage &Picture() const { return picture_; }
    // Stores another picture object and repaints; the same one does nothing.
    void SetPicture(const QImage &picture);
    void FillArea(TCanvas &canvas, const TRect &r) override;

private:
    QImage picture_;
};

// A linear two-colour gradient; Angle in degrees, counter-clockwise, 0 runs
// from FromColor at the left to ToColor at the right.
class TGradientFill : public TSolidFill {
    Q_OBJECT
    Q_PROPERTY(uint FromColor READ FromColor WRITE SetFromColor)
    Q_PROPERTY(uint ToColor READ ToColor WRITE SetToColor)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
public:
    // Both colours start as the owner's colour, Angle as 0.
    TGradientFill(QObject *owner, StyleHolder *holder);
    TColor FromColor() const { return from_; }
    TColor ToColor() const { return to_; }
    int Angle() const { return angle_; }
    void SetFromColor(TColor c);
    void SetToColor(TColor c);
    void SetAngle(int degrees);
    void FillArea(TCanvas &canvas, const TRect &r) override;

private:
    TColor from_, to_;
    int angle_ = 0;
};

// The family of the fills, in its order: solid, gradient, picture.
StyleClasses FillStyleClasses();

// The colour of a fill's owner.
TColor OwnerColor(const QObject *owner);

} // namespace xwd
