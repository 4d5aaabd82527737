#pragma once
// Device-context drawing over a QPainter. Every drawing routine of the game
// (grid, clue list, fills, art text, label, printout) is written in these
// terms, so the off-by-one rules of the Windows model live here only:
//  - Rectangle(x1, y1, x2, y2) fills with the brush and outlines with the pen,
//    covering x1..x2-1 and y1..y2-1 (a 1-pixel pen draws its outline on
//    exactly those edge pixels);
//  - FillRect covers x1..x2-1 with the brush and draws no outline;
//  - LineTo draws from the current point up to, not including, the end point;
//  - TextOut puts the top-left of the text's cell at (x, y) unless the text
//    alignment says otherwise (TA_BASELINE, TA_CENTER, ...), on a transparent
//    or opaque background (BkMode);
//  - a font's escapement (tenths of a degree, counter-clockwise) rotates text
//    about its reference point.
// Pens wider than one pixel are centred on the line: at every point (x, y)
// of it a Width x Width square from (x - Width/2, y - Width/2) is painted, so
// a 2-pixel pen at x covers x-1 and x. The end point of LineTo is excluded
// for every width; Rectangle's outline follows its edge pixels x1, x2-1,
// y1 and y2-1 with the same squares.
// The canvas owns no device: it paints on the painter it is given, or on one
// it opens over a paint device for its own lifetime. The QFont built from
// Font is cached until Font changes, so drawing calls do not allocate.
#include "platform/Color.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace xwd {

// A rectangle in the Windows sense: right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect &r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    void Offset(int dx, int dy) {
        Left += dx;
        Right += dx;
        Top += dy;
        Bottom += dy;
    }
    bool operator==(const TRect &) const = default;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    enum TStyle { psSolid, psClear } Style = psSolid;
    bool operator==(const TPen &) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    enum TStyle { bsSolid, bsClear } Style = bsSolid;
    bool operator==(const TBrush &) const = default;
};

// Font quality (LOGFONT lfQuality): the classic default draws letters
// without smoothing, so every pixel is either ink or background.
enum TFontQuality { fqDefault = 0, fqNonAntialiased = 3, fqAntialiased = 4 };

// A font as a device context sees it.
struct TFont {
    QString Name = "MS Sans Serif";
    // Windows font height: negative = character (em) height in pixels,
    // positive = cell height in pixels. 0 = take Size.
    int Height = 0;
    int Size = 8;      // points, used when Height is 0
    int StyleBits = 0; // 1 bold, 2 italic, 4 underline, 8 strike-out
    TColor Color = clBlack;
    int Escapement = 0;  // tenths of a degree, counter-clockwise
    int Orientation = 0; // tenths of a degree, counter-clockwise (of each character)
    TFontQuality Quality = fqDefault;
    QFont ToQFont(const QPaintDevice *device) const; // pixel size for that device
    // Everything but the colour: the fields that make a different QFont.
    bool SameFace(const TFont &o) const {
        return Name == o.Name && Height == o.Height && Size == o.Size && StyleBits == o.StyleBits &&
               Quality == o.Quality;
    }
    bool operator==(const TFont &) const = default;
};
// The description of a QFont (family, pixel or point size, style bits).
TFont TFontFromQFont(const QFont &f, TColor color = clBlack);

// DrawText flags (the Windows values).
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_RTLREADING = 0x20000
};
// Text reference-point alignment (the Windows values).
enum : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24
};
enum TBkMode { TRANSPARENT = 1, OPAQUE = 2 };
// How Draw and CopyRect combine the source with what is on the canvas. The
// raster operations need a raster device (a QImage, a widget's backing store).
enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint };

// A text measured in a canvas's font, as TextWidth measures it, that keeps
// its glyphs once it has been drawn, so that drawing it again lays nothing
// out. Copies share the kept glyphs.
class TMeasuredText {
public:
    TMeasuredText() = default;
    const QString &Text() const { return text_; }
    int Width() const { return width_; } // -1 for a text only to be drawn

private:
    friend class TCanvas;
    struct TLaidOut;
    QString text_;
    int width_ = -1;
    std::optional<TFont> font_; // the face it was measured in
    mutable std::shared_ptr<const TLaidOut> laid_;
};

class TCanvas {
public:
    explicit TCanvas(QPainter *painter);    // paints on an open painter
    explicit TCanvas(QPaintDevice *device); // opens a painter for its lifetime
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TBkMode BkMode = OPAQUE; // background of text: brush colour when OPAQUE
    unsigned TextAlign = TA_LEFT | TA_TOP;
    TCopyMode CopyMode = cmSrcCopy;

    QPainter *Painter() const { return painter_; }
    QPaintDevice *Device() const;
    bool IsActive() const;        // false when the painter could not begin
    bool IsPaletteDevice() const; // 8 bits a pixel or fewer

    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const TRect &r);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    void Polygon(const std::vector<QPoint> &points); // winding fill + outline

    void TextOut(int x, int y, const QString &text);
    // TextOut of a text measured by MeasureText: the same pixels; while the
    // canvas has the face it was measured in, the glyphs laid out by the first
    // drawing are drawn again.
    void TextOut(int x, int y, const TMeasuredText &text);
    // Measures text in the current font: its Width() is TextWidth(text).
    TMeasuredText MeasureText(const QString &text) const;
    // The same, laid out for drawing straight away: for a text about to be
    // drawn, whose drawing then lays nothing out.
    TMeasuredText LayOutText(const QString &text) const;
    // The same for a text that is only to be drawn, not measured now.
    TMeasuredText TextToDraw(const QString &text) const;
    // ExtTextOut: TextOut, clipped to clip when it is given.
    void ExtTextOut(int x, int y, const TRect *clip, const QString &text);
    // The cell size of a text in the current font, as GetTextExtentPoint.
    QSize TextExtent(const QString &text) const;
    int TextWidth(const QString &text) const { return TextExtent(text).width(); }
    int TextHeight(const QString &text) const { return TextExtent(text).height(); }
    // Cell height (ascent + descent) and ascent of the current font.
    int FontHeight() const;
    int FontAscent() const;
    // DrawText: draws (or with DT_CALCRECT only measures, setting rect's right
    // to the widest line and its bottom to the last line) text in rect by
    // flags; returns the height of the text, or with DT_VCENTER/DT_BOTTOM the
    // offset from rect's top to the bottom of the text. Lines break at CR,
    // LF and CR LF unless DT_SINGLELINE; DT_WORDBREAK breaks between words
    // (a word wider than the rectangle stays whole); "&x" underlines x and
    // "&&" is "&" unless DT_NOPREFIX; clipped to rect unless DT_NOCLIP.
    // Empty text is no line: it measures 0 high.
    int DrawText(const QString &text, TRect &rect, unsigned flags);

    void Draw(int x, int y, const QImage &image); // by CopyMode
    // Copies source's rectangle s onto dest (same size: no stretching) by CopyMode.
    void CopyRect(const TRect &dest, const QImage &source, const TRect &s);

    // Clipping, as SaveDC/RestoreDC around SelectClipRgn/IntersectClipRect.
    void SaveClip();
    void RestoreClip();
    void IntersectClip(const QRegion &region);
    void IntersectClipRect(const TRect &r);

    // Fills a region with the brush colour (FillRgn), no outline.
    void FillRegion(const QRegion &region);

private:
    void applyFont() const;
    void applyTextPen() const;
    void penSquare(int x, int y, const QColor &c);
    void fillLine(int x0, int y0, int x1, int y1, const QColor &c);
    void drawTextCell(int x, int y, const QString &text, int underlineAt);
    bool drawnAsString(const TMeasuredText &text) const;
    void layOut(const TMeasuredText &text) const;
    int drawTextImpl(const QString &text, TRect &rect, unsigned flags);

    QPainter *painter_ = nullptr;
    std::unique_ptr<QPainter> own_;
    QPoint penPos_;
    std::vector<QRegion> clipStack_;
    std::vector<bool> clipEnabledStack_;
    // The QFonts built from the last few faces of Font, with their metrics:
    // drawing routines switch between two or three fonts per square.
    struct TFontEntry {
        TFont Key;
        QFont Font;
        QFontMetrics Metrics;
        int Ascent = 0, Height = 0;
        QHash<QString, QStaticText> Laid; // short texts laid out once
        // Advances of the first 256 characters, measured when first asked for
        // (-1 until then): wrapping and centring measure single characters often.
        std::array<int, 256> CharWidth;
    };
    mutable std::vector<TFontEntry> fonts_;
    mutable TFontEntry *current_ = nullptr;
    mutable size_t nextVictim_ = 0;
    mutable QFont applied_; // the painter's font as last set by the canvas
    mutable const TFontEntry *appliedEntry_ = nullptr;
    mutable const QFontMetrics *metrics_ = nullptr;
};

} // namespace xwd
