#include "widgets/ArtDraw.h"

#include "platform/Numbers.h"

#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace xwd {

namespace {

double Radians(int tenths) { return tenths / 10.0 * std::numbers::pi / 180.0; }

QRegion Band(std::initializer_list<QPoint> corners) {
    return QRegion(QPolygon(QList<QPoint>(corners)), Qt::WindingFill);
}

// Restores the canvas's text alignment however the drawing ends.
struct AlignGuard {
    TCanvas &canvas;
    unsigned saved;
    ~AlignGuard() { canvas.TextAlign = saved; }
};

// The characters to draw: the first `length`, or up to the first NUL when
// length is negative.
int TextLength(const QString &text, int length) {
    if (length >= 0)
        return std::min(int(text.size()), length);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return int(nul >= 0 ? nul : text.size());
}

} // namespace

FixedColor ColorToFixed(TColor c) {
    // A system colour's value (high byte set) reads as its fixed colour.
    if (c >> 24)
        c = StringToColor(QStringLiteral("$%1").arg(c, 8, 16, QLatin1Char('0'))).value_or(c);
    const QColor q = ToQColor(c);
    return {q.red() << 10, q.green() << 10, q.blue() << 10};
}

TColor FixedToColor(const FixedColor &c) { return RGBColor(c.R >> 10, c.G >> 10, c.B >> 10); }

void GradientFill(TCanvas &canvas, TColor from, TColor to, int angleTenths, const TRect &rect) {
    const int step = canvas.IsPaletteDevice() ? 4 : 1;
    const int L = rect.Left, T = rect.Top, R = rect.Right, B = rect.Bottom;
    if (R <= L || B <= T)
        return;
    const TColor start = from;
    int a = int(-(qint64(angleTenths) % 3600));
    if (a < 0)
        a += 3600;
    if (900 < a && a <= 2700) {
        std::swap(from, to);
        a -= 1800;
    }
    if (a > 2700)
        a -= 3600;
    // Now -900 < a <= 900: the direction of the colour change, clockwise.
    int p = 0, limit = 0, dx = 0, dy = 0;
    QRegion band;
    if (a == 0) {
        p = L, limit = R, dx = step;
        band = QRegion(L, T, step, B - T);
    } else if (a == 900) {
        p = T, limit = B, dy = step;
        band = QRegion(L, T, R - L, step);
    } else if (-450 <= a && a <= 450) {
        const int d = RoundHalfEven(std::tan(Radians(a)) * (B - T));
        p = d < 0 ? L + d : L;
        limit = d < 0 ? R : R + d;
        dx = step;
        band = Band({{p, T}, {p + step, T}, {p + step - d, B}, {p - d, B}});
    } else {
        const int d = RoundHalfEven(1.0 / std::tan(Radians(a)) * (R - L));
        // The bands always sweep downwards; a direction with an upward part
        // (a < 0) starts at the bottom, so its colours run the other way.
        if (a < 0)
            std::swap(from, to);
        p = d < 0 ? T + d : T;
        limit = d < 0 ? B : B + d;
        dy = step;
        band = Band({{L, p}, {L, p + step}, {R, p + step - d}, {R, p - d}});
    }
    FixedColor c = ColorToFixed(from);
    const int bands = (limit - p) / step;
    canvas.Brush.Style = TBrush::bsSolid;
    if (bands <= 0) {
        canvas.Brush.Color = FixedToColor(ColorToFixed(start));
        canvas.FillRect(rect);
        return;
    }
    const FixedColor end = ColorToFixed(to);
    const FixedColor inc{(end.R - c.R) / bands, (end.G - c.G) / bands, (end.B - c.B) / bands};
    canvas.SaveClip();
    canvas.IntersectClipRect(rect);
    while (p < limit) {
        const TColor color = FixedToColor(c);
        if (FixedToColor(ColorToFixed(canvas.Brush.Color)) != color)
            canvas.Brush.Color = color;
        canvas.FillRegion(band);
        p += step;
        c.R += inc.R, c.G += inc.G, c.B += inc.B;
        band.translate(dx, dy);
    }
    canvas.RestoreClip();
}

TFont SelectRotatedFont(TCanvas &canvas, int angle) {
    TFont previous = canvas.Font;
    canvas.Font.Escapement = angle;
    canvas.Font.Orientation = angle;
    return previous;
}

int FontAngle(const TCanvas &canvas) { return -canvas.Font.Orientation; }

QPoint RotatePoint(QPoint p, int angle) {
    if (p.isNull())
        return p;
    int t = angle % 3600;
    if (t < 0)
        t += 3600;
    if (t >= 1800) {
        p = -p;
        t -= 1800;
    }
    if (t >= 900) {
        p = QPoint(-p.y(), p.x());
        t -= 900;
    }
    if (t == 0)
        return p;
    const double th = Radians(t), c = std::cos(th), s = std::sin(th);
    return QPoint(RoundHalfEven(p.x() * c - p.y() * s), RoundHalfEven(p.x() * s + p.y() * c));
}

void RotateRect(TRect &r, int angle, std::span<QPoint> points) {
    const QPoint origin(r.Left, r.Top);
    const QPoint corners[4] = {
        RotatePoint({r.Left, r.Top}, angle), RotatePoint({r.Right, r.Top}, angle),
        RotatePoint({r.Right, r.Bottom}, angle), RotatePoint({r.Left, r.Bottom}, angle)};
    QPoint lo = corners[0], hi = corners[0];
    for (const QPoint &c : corners) {
        lo = QPoint(std::min(lo.x(), c.x()), std::min(lo.y(), c.y()));
        hi = QPoint(std::max(hi.x(), c.x()), std::max(hi.y(), c.y()));
    }
    const QPoint shift = origin - lo;
    r = {lo.x() + shift.x(), lo.y() + shift.y(), hi.x() + shift.x(), hi.y() + shift.y()};
    for (QPoint &p : points)
        p = RotatePoint(p, angle) + shift;
}

std::vector<int> SplitTextLines(const QString &text, int length, int wrapWidth,
                                const TCanvas &canvas) {
    const int n = TextLength(text, length);
    std::vector<int> lines;
    if (n > 0)
        lines.push_back(0);
    int start = 0, space = -1, p = 0;
    auto tooWide = [&](int end) {
        return wrapWidth > 0 && canvas.TextWidth(text.mid(start, end - start)) > wrapWidth;
    };
    for (;;) {
        if (p >= n) {
            // The last character can make the last line too wide as well.
            if (n - start <= 1 || !tooWide(n))
                break;
        } else if (text[p] == u'\r' && !tooWide(p)) {
            ++p;
            while (p < n && text[p] == u'\n')
                ++p;
            if (p < n)
                lines.push_back(start = p);
            space = -1;
            continue;
        } else if (!tooWide(p)) {
            if (wrapWidth > 0 && text[p] == u' ')
                space = p;
            ++p;
            continue;
        }
        // Break the line (also one that a return ends): after its last
        // blank, else before the character that made it too wide; a lone
        // character keeps a line of its own.
        p = space >= 0 ? space + 1 : std::max(p - 1, start + 1);
        while (p < n && text[p] == u' ')
            ++p;
        if (p < n && text[p] == u'\r')
            ++p;
        while (p < n && text[p] == u'\n')
            ++p;
        space = -1;
        if (p >= n)
            break;
        lines.push_back(start = p);
    }
    lines.push_back(n);
    return lines;
}

void DrawTextLine(TCanvas &canvas, QPoint reference, const TRect *clip, const QString &text,
                  int start, int length) {
    int end = start + length;
    while (end > start &&
           (text[end - 1] == u'\n' || text[end - 1] == u'\r' || text[end - 1] == u' '))
        --end;
    if (end > start)
        canvas.ExtTextOut(reference.x(), reference.y(), clip, text.mid(start, end - start));
}

int DrawRotatedText(TCanvas &canvas, const QString &text, int length, TRect &rect, unsigned flags) {
    const int n = TextLength(text, length);
    const QString s = n == text.size() ? text : text.left(n);
    const int a = FontAngle(canvas);
    if (a == 0)
        return canvas.DrawText(s, rect, flags);
    TRect m = rect;
    canvas.DrawText(s, m, flags | DT_CALCRECT);
    std::vector<int> lines;
    if (flags & DT_SINGLELINE)
        lines = {0, n};
    else
        lines = SplitTextLines(s, n, (flags & DT_WORDBREAK) ? m.Width() : 0, canvas);
    const int h = canvas.FontHeight();
    int x = m.Left;
    unsigned align = TA_LEFT;
    if (flags & DT_CENTER) {
        x = (m.Left + m.Right) / 2;
        align = TA_CENTER;
    } else if (flags & DT_RIGHT) {
        x = m.Right;
        align = TA_RIGHT;
    }
    std::vector<QPoint> refs(lines.size() - 1);
    for (size_t i = 0; i < refs.size(); ++i)
        refs[i] = QPoint(x, m.Top + int(i) * h);
    RotateRect(m, a, refs);
    const int height = m.Height();
    if (flags & DT_CALCRECT) {
        rect = m;
        return height;
    }
    AlignGuard guard{canvas, canvas.TextAlign};
    canvas.TextAlign = align | TA_TOP;
    const TRect *clip = (flags & DT_NOCLIP) ? nullptr : &rect;
    for (size_t i = 0; i < refs.size(); ++i)
        DrawTextLine(canvas, refs[i], clip, s, lines[i], lines[i + 1] - lines[i]);
    return height;
}

} // namespace xwd
