/*
 * Draws a caption in layers: background, shadow, then letters, which are either plain or cut out
 * of a pattern. Measuring and drawing both go through DrawLabelText, so a turned caption is fitted
 * by the same code that paints it. Changes to the text, font, wrapping, angle or shadow depth lead
 * to AdjustBounds, which measures the caption and passes its size to SetBounds, where FitBounds
 * adds room for the shadow. Colour changes only repaint.
 */
#include "widgets/ShadowLabel.h"

#include "widgets/ArtDraw.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

namespace xwd {

namespace {

// Looked up at the first call and kept for the rest of the run; grey stands in when the name gives
// no colour.
TColor BtnShadow() {
    static const TColor c = StringToColor("clBtnShadow").value_or(clGray);
    return c;
}
TColor BtnHighlight() {
    static const TColor c = StringToColor("clBtnHighlight").value_or(clWhite);
    return c;
}

// An RGB32 image of a widget's size in device pixels, at its resolution.
QImage WidgetImage(const QWidget *w) {
    // At least 1 by 1, so that a label without area still gets an image to measure on. A 100 by 20
    // widget at ratio 1.5 gives 150 by 30 pixels, still addressed in the widget's own coordinates.
    const qreal dpr = w->devicePixelRatioF();
    QImage img(QSize(std::max(1, w->width()), std::max(1, w->height())) * dpr,
               QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    // Dots per inch to dots per metre, rounded: 96 / 0.0254 + 0.5 gives 3780. Fonts sized in
    // points depend on it to come out as large as on the widget.
    img.setDotsPerMeterX(int(w->logicalDpiX() / 0.0254 + 0.5));
    img.setDotsPerMeterY(int(w->logicalDpiY() / 0.0254 + 0.5));
    return img;
}

// Restores the canvas's font however the drawing ends.
struct FontGuard {
    TCanvas &canvas;
    TFont saved;
    ~FontGuard() { canvas.Font = saved; }
};

} // namespace

// Each fill is given the address of the very member that holds it, so a later Style write replaces
// the object in place. Plain text keeps QLabel from reading markup in a caption that is drawn
// literally here.
ShadowLabel::ShadowLabel(QWidget *parent)
    : QLabel(parent), shadowColor_(BtnShadow()),
      background_(std::make_unique<TSolidFill>(this, &background_)),
      foreground_(std::make_unique<TSolidFill>(this, &foreground_)) {
    setTextFormat(Qt::PlainText);
}

ShadowLabel::~ShadowLabel() = default;

// Null when the held style is not a fill; PaintLabel then falls back on the label's colour.
TSolidFill *ShadowLabel::Background() const {
    return qobject_cast<TSolidFill *>(background_.get());
}
TSolidFill *ShadowLabel::Foreground() const {
    return qobject_cast<TSolidFill *>(foreground_.get());
}

void ShadowLabel::SetAngle(int degrees) {
    if (degrees == angle_)
        return;
    angle_ = degrees;
    StyleChanged();
}

void ShadowLabel::SetShadowColor(TColor c) {
    if (c == shadowColor_)
        return;
    shadowColor_ = c;
    update();
}

void ShadowLabel::SetShadowDepthX(int depth) {
    if (depth == shadowDepthX_)
        return;
    shadowDepthX_ = depth;
    StyleChanged();
}

void ShadowLabel::SetShadowDepthY(int depth) {
    if (depth == shadowDepthY_)
        return;
    shadowDepthY_ = depth;
    StyleChanged();
}

// Reads the active group, so a disabled label reports the same colour. OwnerColor finds this value
// through the Color property, which is how the solid background follows it.
TColor ShadowLabel::Color() const {
    return FromQColor(palette().color(QPalette::Active, QPalette::Window));
}

void ShadowLabel::SetColor(TColor c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(c));
    setPalette(p);
    update();
}

TColor ShadowLabel::FontColor() const {
    return FromQColor(palette().color(QPalette::Active, QPalette::WindowText));
}

void ShadowLabel::SetFontColor(TColor c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    setPalette(p);
    update();
}

void ShadowLabel::SetAutoSize(bool on) {
    if (on == autoSize_)
        return;
    autoSize_ = on;
    AdjustBounds();
}

void ShadowLabel::SetTransparent(bool on) {
    if (on == transparent_)
        return;
    transparent_ = on;
    update();
}

bool ShadowLabel::ShowAccelChar() const { return buddy() != nullptr; }

// Hides QLabel's function rather than overriding it: a call through a QLabel pointer sets the text
// without fitting the bounds.
void ShadowLabel::setText(const QString &text) {
    QLabel::setText(text);
    AdjustBounds();
}

void ShadowLabel::setWordWrap(bool on) {
    QLabel::setWordWrap(on);
    AdjustBounds();
}

void ShadowLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

TFont ShadowLabel::LabelFont() const { return TFontFromQFont(font(), FontColor()); }

unsigned ShadowLabel::HorizontalFlags() const {
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter)
        return DT_CENTER;
    if (h & Qt::AlignRight)
        return DT_RIGHT;
    return DT_LEFT;
}

// Judges the side as seen on the screen: under right-to-left layout a left-aligned label counts as
// right-justified, unless its alignment is absolute.
bool ShadowLabel::RightJustified() const {
    return QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight;
}

// The caption and flags as the label draws them: a blank for an empty
// caption being measured, so that it is one line high; prefixes only when
// they are shown; left and right exchanged for right-to-left reading.
QString ShadowLabel::PreparedText(unsigned &flags) const {
    QString caption = text();
    const bool prefixes = ShowAccelChar();
    if ((flags & DT_CALCRECT) && (caption.isEmpty() || (prefixes && caption == "&")))
        caption += u' ';
    if (!prefixes)
        flags |= DT_NOPREFIX;
    if (isRightToLeft()) {
        flags |= DT_RTLREADING;
        // DT_LEFT has no bit of its own, so flipping DT_RIGHT exchanges the two sides. Centred
        // text has no side to exchange.
        if (!(alignment() & Qt::AlignAbsolute) && !(flags & DT_CENTER))
            flags ^= DT_RIGHT;
    }
    return caption;
}

void ShadowLabel::DrawLabelText(TCanvas &canvas, TRect &rect, unsigned flags) {
    const QString caption = PreparedText(flags);
    if (angle_ == 0) {
        canvas.DrawText(caption, rect, flags);
        return;
    }
    // Clockwise degrees become counter-clockwise tenths: 30 gives -300. The remainder keeps the
    // product in range, and a full turn gives 0, which DrawRotatedText draws as plain text.
    FontGuard guard{canvas, SelectRotatedFont(canvas, -10 * (angle_ % 360))};
    DrawRotatedText(canvas, caption, int(caption.size()), rect, flags);
}

// The caption measured in the client rectangle, as auto size needs it.
TRect ShadowLabel::MeasureCaption() {
    // The current width is the limit for word wrap, so the result depends on the label's size at
    // the time of the call.
    TRect r{0, 0, width(), height()};
    QImage probe = WidgetImage(this);
    TCanvas canvas(&probe);
    canvas.Font = LabelFont();
    DrawLabelText(canvas, r, DT_EXPANDTABS | DT_CALCRECT | (wordWrap() ? DT_WORDBREAK : 0u));
    return r;
}

void ShadowLabel::FitBounds(int &left, int & /*top*/, int &w, int &h) {
    if (!autoSize_)
        return;
    const TRect r = MeasureCaption();
    const int fitted = std::abs(shadowDepthX_) + r.Right;
    // A right-justified label keeps the right edge it was given; measuring
    // from the current width instead would move it by the shadow's depth on
    // every fitting.
    if (RightJustified())
        left += w - fitted;
    w = fitted;
    h = std::abs(shadowDepthY_) + r.Bottom;
}

void ShadowLabel::SetBounds(int left, int top, int w, int h) {
    if (HasShadow() || angle_ != 0)
        FitBounds(left, top, w, h);
    setGeometry(left, top, w, h);
}

void ShadowLabel::AdjustBounds() {
    if (!autoSize_)
        return;
    const TRect r = MeasureCaption();
    int x = this->x();
    // With x 100, width 80 and a caption 50 wide, x becomes 130. If the shadow is 2 deep,
    // FitBounds then widens 50 to 52 and moves x to 128; the right edge stays at 180.
    if (RightJustified())
        x += width() - r.Right;
    SetBounds(x, y(), r.Right, r.Bottom);
}

void ShadowLabel::StyleChanged() {
    AdjustBounds();
    // Needed on its own: with auto size off, or an unchanged size, the fitting causes no repaint.
    update();
}

void ShadowLabel::Paint() {
    QPainter painter(this);
    TCanvas canvas(&painter);
    PaintLabel(canvas);
}

void ShadowLabel::PaintLabel(TCanvas &canvas) {
    const TRect client{0, 0, width(), height()};
    if (!transparent_) {
        if (TSolidFill *fill = Background()) {
            fill->FillArea(canvas, client);
        } else {
            canvas.Brush = {Color(), TBrush::bsSolid};
            canvas.FillRect(client);
        }
    }
    // Text must leave the background just painted visible between its letters.
    canvas.Brush.Style = TBrush::bsClear;
    canvas.BkMode = TRANSPARENT;
    const TColor fontColor = FontColor();
    canvas.Font = LabelFont();
    TRect r = client;
    const unsigned flags = DT_EXPANDTABS | (wordWrap() ? DT_WORDBREAK : 0u) | HorizontalFlags();

    const Qt::Alignment v = alignment() & Qt::AlignVertical_Mask;
    if (!(v & Qt::AlignTop)) {
        // Placed as the plain caption measures, unturned and without shadow.
        unsigned f = flags | DT_CALCRECT;
        // Works on the copy f because DrawLabelText prepares the flags again; exchanging left and
        // right twice would undo it.
        const QString caption = PreparedText(f);
        TRect c = r;
        canvas.DrawText(caption, c, f);
        // A caption 16 high in a label of 20 leaves 4: it moves down 2 when centred, 4 at the
        // bottom. A caption that is too high gives a negative room and moves up.
        const int room = height() - c.Bottom;
        r.Offset(0, (v & Qt::AlignBottom) ? room : room / 2);
    }

    if (HasShadow()) {
        // A positive depth moves the shadow, a negative one moves the caption instead: 2 puts the
        // shadow at 2 and the caption at 0, -2 the other way round. Both stay within the extra
        // room FitBounds adds.
        const int dx = std::max(shadowDepthX_, 0), dy = std::max(shadowDepthY_, 0);
        r.Offset(dx, dy);
        canvas.Font.Color = isEnabled() ? shadowColor_ : BtnHighlight();
        DrawLabelText(canvas, r, flags);
        canvas.Font.Color = fontColor;
        r.Offset(-dx, -dy);
        r.Offset(std::max(-shadowDepthX_, 0), std::max(-shadowDepthY_, 0));
    }
    if (!isEnabled()) {
        // Without a shadow, a disabled caption gets a highlight one pixel right and below for an
        // engraved look; with one, the shadow has already been drawn in that colour.
        if (!HasShadow()) {
            r.Offset(1, 1);
            canvas.Font.Color = BtnHighlight();
            DrawLabelText(canvas, r, flags);
            r.Offset(-1, -1);
        }
        canvas.Font.Color = BtnShadow();
    }

    TSolidFill *fill = Foreground();
    // Compares the exact class, since the other fills derive from TSolidFill and would pass a
    // cast. Solid letters take the font's colour.
    if (!fill || fill->metaObject() == &TSolidFill::staticMetaObject || !isEnabled()) {
        DrawLabelText(canvas, r, flags);
        return;
    }

    // Patterned letters: the pattern is cut to the letters by a mask, the
    // letters are drawn black, and the cut pattern is ORed over them.
    const TRect b = client;
    QImage mask = WidgetImage(this);
    {
        // White letters on black, laid out from the client's corner rather than from r; the final
        // copy to r's corner brings them over the drawn ones.
        TCanvas m(&mask);
        m.Brush = {clBlack, TBrush::bsSolid};
        m.FillRect(b);
        m.Brush.Style = TBrush::bsClear;
        m.BkMode = TRANSPARENT;
        m.Font = LabelFont();
        m.Font.Color = clWhite;
        TRect mb = b;
        DrawLabelText(m, mb, flags);
    }
    QImage pattern = WidgetImage(this);
    {
        TCanvas p(&pattern);
        fill->FillArea(p, b);
        // AND keeps the pattern under white and blackens the rest: 60 AND FF is 60, 60 AND 00 is
        // 00 (hex).
        p.CopyMode = cmSrcAnd;
        p.Draw(0, 0, mask);
    }
    // The letters must be black before the OR, or their colour would mix with the pattern's.
    // Outside them the cut pattern is black and leaves the background as it is.
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = TBrush::bsClear;
    DrawLabelText(canvas, r, flags);
    canvas.CopyMode = cmSrcPaint;
    canvas.CopyRect({r.Left, r.Top, r.Left + b.Width(), r.Top + b.Height()}, pattern, b);
    canvas.CopyMode = cmSrcCopy;
}

void ApplyClueBarLook(ShadowLabel *label) {
    // Comes first, so that the font and shadow changes below do not resize the label.
    label->SetAutoSize(false);
    label->SetColor(clSilver);
    QFont font("Arial");
    font.setPixelSize(16);
    font.setBold(true);
    // The label draws its text itself, unsmoothed as the canvas makes a
    // font of the default quality; its own font is that very font, so that
    // laying the label out and drawing it load one font, not two.
    font.setStyleStrategy(QFont::NoAntialias);
    label->setFont(font);
    label->SetFontColor(clNavy);
    label->SetAngle(0);
    label->SetShadowColor(clGray);
    label->SetShadowDepthX(1);
    label->SetShadowDepthY(1);
    // The fill is fetched for this one call and not kept, because SetStyle destroys it when its
    // class changes.
    label->Background()->SetStyle("TSolidFill");
    label->Foreground()->SetStyle("TSolidFill");
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(20);
}

} // namespace xwd
