#pragma once
// Art drawing on a canvas: the gradient painter and rotated blocks of text.
// Angles of the text routines are in tenths of a degree, clockwise on the
// screen; nothing is kept between calls.
#include "platform/TCanvas.h"

#include <QPoint>
#include <QString>
#include <span>
#include <vector>

namespace xwd {

// A colour as three channels with 10 fraction bits (value << 10).
struct FixedColor {
    int R = 0, G = 0, B = 0;
    bool operator==(const FixedColor &) const = default;
};
FixedColor ColorToFixed(TColor c); // system colours resolved to plain RGB first
TColor FixedToColor(const FixedColor &c);

// Paints rect with a gradient from from to to; angleTenths counter-clockwise
// (0: from at the left). Bands are 1 pixel wide, 4 on palette devices; the
// last band falls short of to by up to one step. A rectangle too small for a
// whole band is painted in from, whatever the angle. The canvas's clip is
// narrowed to rect and restored; its brush is left at the last band's colour.
void GradientFill(TCanvas &canvas, TColor from, TColor to, int angleTenths, const TRect &rect);

// Selects a copy of the canvas's font with escapement and orientation angle
// (tenths, counter-clockwise) and gives the font that was selected before;
// the caller selects it again when done.
TFont SelectRotatedFont(TCanvas &canvas, int angle);
// The clockwise rotation of the canvas's font (its orientation, negated).
int FontAngle(const TCanvas &canvas);

// p turned clockwise about the origin; quarter turns are exact, others round
// each coordinate to the nearest integer (halves to even).
QPoint RotatePoint(QPoint p, int angle);
// Turns r's corners and the points; r becomes the bounding box of the turned
// corners, moved so that its top-left corner is r's old one; the points are
// moved the same way.
void RotateRect(TRect &r, int angle, std::span<QPoint> points = {});

// The starts of the lines of text[0..length) (length < 0: up to the first
// NUL or the end) followed by one more entry, the end. Lines end after a
// CR and the LFs that follow it, and, when wrapWidth > 0, where the text from
// the line's start grows wider than wrapWidth: at the last blank, else before
// the character that made it too wide; a single character wider than
// wrapWidth stays on a line of its own. Widths are measured on canvas.
std::vector<int> SplitTextLines(const QString &text, int length, int wrapWidth,
                                const TCanvas &canvas);

// Draws text[start..start+length) without its trailing CR, LF and blanks at
// the reference point (the canvas's TextAlign applies), clipped to clip when
// clip is given.
void DrawTextLine(TCanvas &canvas, QPoint reference, const TRect *clip, const QString &text,
                  int start, int length);

// DrawText for the canvas's font turned by FontAngle; with an unrotated font
// exactly canvas.DrawText. The turned block's bounding box has its top-left
// at the top-left of the measured rectangle. Gives the block's height; with
// DT_CALCRECT rect becomes the turned box and nothing is drawn.
int DrawRotatedText(TCanvas &canvas, const QString &text, int length, TRect &rect, unsigned flags);

} // namespace xwd
