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
// The canvas owns no device: it paints on the painter it is given, or on one
// it opens over a paint device for its own lifetime.
#include "XwdColor.h"

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

// A rectangle in the Windows sense: right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect &r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    bool operator==(const TRect &) const = default;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    enum TStyle { psSolid, psClear } Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    enum TStyle { bsSolid, bsClear } Style = bsSolid;
};

// A font as a device context sees it.
struct TFont {
    QString Name = "MS Sans Serif";
    // Windows font height: negative = character (em) height in pixels,
    // positive = cell height in pixels. 0 = take Size.
    int Height = 0;
    int Size = 8;            // points, used when Height is 0
    int StyleBits = 0;       // 1 bold, 2 italic, 4 underline, 8 strike-out
    TColor Color = clBlack;
    int Escapement = 0;      // tenths of a degree, counter-clockwise
    QFont ToQFont(const QPaintDevice *device) const; // pixel size for that device
};

// DrawText flags (the Windows values).
enum : unsigned {
    DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800
};
// Text reference-point alignment (the Windows values).
enum : unsigned {
    TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24
};
enum TBkMode { TRANSPARENT = 1, OPAQUE = 2 };

class TCanvas {
public:
    explicit TCanvas(QPainter *painter);       // paints on an open painter
    explicit TCanvas(QPaintDevice *device);    // opens a painter for its lifetime
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TBkMode BkMode = OPAQUE;     // background of text: brush colour when OPAQUE
    unsigned TextAlign = TA_LEFT | TA_TOP;

    QPainter *Painter() const { return painter_; }
    QPaintDevice *Device() const;
    bool IsActive() const;       // false when the painter could not begin

    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const TRect &r);
    void FrameRect(const TRect &r);            // 1-pixel outline in the brush colour
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint PenPos() const { return penPos_; }
    void Polygon(const std::vector<QPoint> &points); // winding fill + outline

    void TextOut(int x, int y, const QString &text);
    // The cell size of a text in the current font, as GetTextExtentPoint.
    QSize TextExtent(const QString &text) const;
    int TextWidth(const QString &text) const { return TextExtent(text).width(); }
    int TextHeight(const QString &text) const { return TextExtent(text).height(); }
    // DrawText: draws (or with DT_CALCRECT only measures, widening/heightening
    // rect) text in rect by flags; returns the height of the text drawn.
    int DrawText(const QString &text, TRect &rect, unsigned flags);

    void Draw(int x, int y, const QImage &image);

    // Clipping, as SaveDC/RestoreDC around SelectClipRgn/IntersectClipRect.
    void SaveClip();
    void RestoreClip();
    void IntersectClip(const QRegion &region);
    void IntersectClipRect(const TRect &r);

    // Fills a region with the brush colour (FillRgn), no outline.
    void FillRegion(const QRegion &region);
    void FillPath(const QPainterPath &path);   // winding fill with the brush, no outline

private:
    void applyFont() const;
    QPainter *painter_ = nullptr;
    std::unique_ptr<QPainter> own_;
    QPoint penPos_;
    std::vector<QRegion> clipStack_;
    std::vector<bool> clipEnabledStack_;
};
