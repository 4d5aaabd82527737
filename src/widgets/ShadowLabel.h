#pragma once
// A label that draws its caption with a drop shadow, turned by any angle, on
// a background painted by a fill style, with letters painted by a second
// fill style. Otherwise a QLabel: text, font, alignment (the vertical part
// is the caption's layout), word wrap, enabled state, layout direction.
// The caption is plain text; accelerator prefixes ("&x") are shown only when
// the label has a buddy, as QLabel does.
// The label's colour is its palette's Window colour, the font's colour its
// WindowText colour.
#include "platform/TCanvas.h"
#include "widgets/FillTool.h"

#include <QLabel>

namespace xwd {

class ShadowLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(uint ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowDepthX READ ShadowDepthX WRITE SetShadowDepthX)
    Q_PROPERTY(int ShadowDepthY READ ShadowDepthY WRITE SetShadowDepthY)
    Q_PROPERTY(TSolidFill *Background READ Background)
    Q_PROPERTY(TSolidFill *Foreground READ Foreground)
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
    Q_PROPERTY(uint FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
public:
    explicit ShadowLabel(QWidget *parent = nullptr);
    ~ShadowLabel() override;

    int Angle() const { return angle_; } // degrees, clockwise
    TColor ShadowColor() const { return shadowColor_; }
    int ShadowDepthX() const { return shadowDepthX_; } // > 0: shadow to the right
    int ShadowDepthY() const { return shadowDepthY_; } // > 0: shadow below
    void SetAngle(int degrees);
    void SetShadowColor(TColor c);
    void SetShadowDepthX(int depth);
    void SetShadowDepthY(int depth);
    bool HasShadow() const { return shadowDepthX_ != 0 || shadowDepthY_ != 0; }

    // The fills the label owns. A Style write replaces them; do not keep
    // these pointers across one.
    TSolidFill *Background() const;
    TSolidFill *Foreground() const;

    TColor Color() const;
    void SetColor(TColor c);
    TColor FontColor() const;
    void SetFontColor(TColor c);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    bool ShowAccelChar() const;

    // QLabel's, and the bounds fitted again when auto size is on.
    void setText(const QString &text);
    void setWordWrap(bool on);

    // Draws or, with DT_CALCRECT, measures the caption in the canvas's font.
    virtual void DrawLabelText(TCanvas &canvas, TRect &rect, unsigned flags);
    // Adjusts proposed bounds for auto size (room for the shadow and the turn);
    // a right-justified label keeps the proposed right edge.
    virtual void FitBounds(int &left, int &top, int &width, int &height);
    // The angle or a shadow depth changed: fit again and repaint.
    virtual void StyleChanged();
    virtual void PaintLabel(TCanvas &canvas);

    // setGeometry, through FitBounds when there is a shadow or a turn.
    void SetBounds(int left, int top, int width, int height);
    // Fits the label around its caption when auto size is on.
    void AdjustBounds();

protected:
    void paintEvent(QPaintEvent *) override { Paint(); }
    void changeEvent(QEvent *event) override;

private:
    void Paint();
    TFont LabelFont() const;
    unsigned HorizontalFlags() const;
    bool RightJustified() const;
    QString PreparedText(unsigned &flags) const;
    TRect MeasureCaption();

    TColor shadowColor_;
    int shadowDepthX_ = 0, shadowDepthY_ = 0, angle_ = 0;
    StyleHolder background_, foreground_;
    bool autoSize_ = false, transparent_ = false;
};

// The clue bar's look: silver, "Arial" bold 16-pixel character height in
// navy, a grey shadow 1 pixel right and below, solid fills, the caption
// centred both ways, 20 pixels high, auto size off. Placing and showing the
// bar are the caller's.
void ApplyClueBarLook(ShadowLabel *label);

} // namespace xwd
