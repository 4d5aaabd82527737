#include "solve/GridDrawing.h"

#include "model/CodePage1252.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace xwd {

namespace {

// The celebration's letter colours.
constexpr TColor kCelebrationColors[8] = {clMaroon, clPurple, clTeal,    clRed,
                                          clLime,   clBlue,   clFuchsia, clAqua};
constexpr int kCelebrationTries = 50;
// The error cross runs from 6 pixels inside a square's top-left corner to 5
// inside its bottom-right one, and likewise across.
constexpr int kCrossInsetTopLeft = 6;
constexpr int kCrossInsetBottomRight = 5;
constexpr int kCrossPenWidth = 2;
// Square numbers: an em of a quarter of the square, never below 7 pixels,
// drawn 2 pixels right of and 1 below the square's outline corner.
constexpr int kSquarePerNumberEm = 4;
constexpr int kSmallestNumberEm = 7;
constexpr int kNumberInsetX = 2;
constexpr int kNumberInsetY = 1;

} // namespace

const QString &GridCharText(std::uint8_t b) {
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> t;
        for (int i = 0; i < 256; ++i)
            t[i] = QString(QChar(char16_t(xwd::ByteToUnicode(std::uint8_t(i)))));
        return t;
    }();
    return texts[b];
}

TFont SquareNumberFont(const TFont &letters, int squareSize) {
    TFont f;
    f.Name = letters.Name;
    f.Height =
        -std::max(kSmallestNumberEm, (squareSize + kSquarePerNumberEm / 2) / kSquarePerNumberEm);
    f.StyleBits = 0;
    f.Color = letters.Color;
    return f;
}

void DrawSquareNumber(TCanvas &canvas, const TFont &letters, int squareSize, int X, int Y,
                      int number) {
    if (number <= 0 || squareSize < kSmallestNumberedSquare)
        return;
    canvas.Font = SquareNumberFont(letters, squareSize);
    canvas.BkMode = TRANSPARENT;
    canvas.TextOut(X + kNumberInsetX, Y + kNumberInsetY, QString::number(number));
}

void DrawGridSquare(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const GridLook &look,
                    int X, int Y, TColor fill, GridLetters letters) {
    const int s = squareSize;
    const int x = X / s + 1;
    const int y = Y / s + 1;
    const int n = rec.Size();
    if (x < 1 || y < 1 || x > n || y > n)
        return;
    std::uint8_t ch;
    if (letters == GridLetters::None) {
        ch = 0;
    } else if (letters == GridLetters::Entries) {
        ch = rec.Entry(x, y);
    } else {
        ch = rec.Sol(x, y);
        if (ch == ' ')
            ch = '?';
    }
    canvas.Pen.Color = look.Filled;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = TPen::psSolid;
    canvas.Brush.Style = TBrush::bsSolid;
    canvas.Brush.Color = xwd::IsBlock(rec, x, y) ? look.Filled : fill;
    canvas.Rectangle(X, Y, X + s + 1, Y + s + 1);
    if (look.Numbers)
        DrawSquareNumber(canvas, look.Font, s, X, Y, look.Numbers->n[x - 1][y - 1]);
    if (ch != 0 && ch != BlockChar) {
        const QString &text = GridCharText(ch);
        canvas.Font = look.Font;
        canvas.BkMode = TRANSPARENT;
        const QSize ext = canvas.TextExtent(text);
        canvas.TextOut(X + (s - ext.width()) / 2, Y + (s - ext.height()) / 2, text);
    }
}

int DrawGridWord(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const GridLook &look,
                 int X, int Y, xwd::Direction dir, TColor fill) {
    const int s = squareSize;
    int px = (X / s) * s;
    int py = (Y / s) * s;
    int count = 0;
    for (;;) {
        DrawGridSquare(canvas, rec, s, look, px, py, fill);
        ++count;
        if (dir == xwd::Across)
            px += s;
        else
            py += s;
        if (!xwd::IsOpen(rec, px / s + 1, py / s + 1))
            break;
    }
    return count;
}

void DrawGridSquares(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const GridLook &look,
                     GridLetters letters) {
    const int n = rec.Size();
    const int s = squareSize;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            DrawGridSquare(canvas, rec, s, look, (x - 1) * s, (y - 1) * s, look.Blank, letters);
}

void DrawGridAnswers(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                     const GridLook &look) {
    GridLook grey = look;
    grey.Font.Color = clGray;
    DrawGridSquares(canvas, rec, squareSize, grey, GridLetters::Answers);
}

void DrawCelebrationFrame(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                          const TFont &font, std::mt19937 &rng) {
    const int n = rec.Size();
    const int s = squareSize;
    if (n < 1)
        return;
    std::uniform_int_distribution<int> square(0, n - 1), colour(0, 7);
    canvas.BkMode = TRANSPARENT;
    for (int draw = 0; draw < kCelebrationTries; ++draw) {
        const int x = square(rng) + 1;
        const int y = square(rng) + 1;
        const int c = colour(rng);
        if (!xwd::IsOpen(rec, x, y))
            continue;
        const QString &text = GridCharText(rec.Sol(x, y));
        canvas.Font = font;
        canvas.Font.Color = kCelebrationColors[c];
        const QSize ext = canvas.TextExtent(text);
        canvas.TextOut((x - 1) * s + (s - ext.width()) / 2, (y - 1) * s + (s - ext.height()) / 2,
                       text);
    }
}

void DrawErrorCrosses(TCanvas &canvas, const PuzzleRecord &rec, int squareSize) {
    const int n = rec.Size();
    const int s = squareSize;
    canvas.Pen.Width = kCrossPenWidth;
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = TPen::psSolid;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            if (!xwd::SquareWrong(rec, x, y))
                continue;
            const int L = (x - 1) * s, T = (y - 1) * s, R = x * s, B = y * s;
            canvas.MoveTo(L + kCrossInsetTopLeft, T + kCrossInsetTopLeft);
            canvas.LineTo(R - kCrossInsetBottomRight, B - kCrossInsetBottomRight);
            canvas.MoveTo(R - kCrossInsetBottomRight, T + kCrossInsetTopLeft);
            canvas.LineTo(L + kCrossInsetTopLeft, B - kCrossInsetBottomRight);
        }
}

// --- the cached picture ----------------------------------------------------------

void GridPictureCache::Clear() {
    static_ = QImage();
    staticBlocks_.clear();
    glyphFont_.reset();
    for (auto &g : glyphs_)
        g.reset();
}

bool GridPictureCache::StaticFits(const PuzzleRecord &rec, int squareSize, const GridLook &look,
                                  const QPaintDevice *device) const {
    const int n = rec.Size();
    if (static_.isNull() || staticSize_ != squareSize || staticN_ != n || !(staticLook_ == look) ||
        static_.logicalDpiY() != device->logicalDpiY())
        return false;
    size_t i = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            if (staticBlocks_[i++] != xwd::IsBlock(rec, x, y))
                return false;
    return true;
}

void GridPictureCache::BuildStatic(const PuzzleRecord &rec, int squareSize, const GridLook &look,
                                   const QPaintDevice *device) {
    const int n = rec.Size();
    const int side = n * squareSize + 1;
    static_ = QImage(side, side, QImage::Format_RGB32);
    static_.setDotsPerMeterX(int(device->logicalDpiX() / 0.0254 + 0.5));
    static_.setDotsPerMeterY(int(device->logicalDpiY() / 0.0254 + 0.5));
    if (look.Numbers) {
        // The numbers, drawn square by square as DrawGridSquares does: a
        // number reaching past its square is covered by the squares after it.
        TCanvas canvas(&static_);
        DrawGridSquares(canvas, rec, squareSize, look, GridLetters::None);
    } else {
        // DrawGridSquares without letters, in one fill and one a letter
        // square: every square's outline is in Filled, so every grid line is
        // Filled whichever square drew it last, and so is a block's inside.
        QPainter p(&static_);
        const int s = squareSize;
        p.fillRect(QRect(0, 0, side, side), ToQColor(look.Filled));
        const QColor blank = ToQColor(look.Blank);
        if (s > 1)
            for (int y = 1; y <= n; ++y)
                for (int x = 1; x <= n; ++x)
                    if (!xwd::IsBlock(rec, x, y))
                        p.fillRect(QRect((x - 1) * s + 1, (y - 1) * s + 1, s - 1, s - 1), blank);
    }
    staticSize_ = squareSize;
    staticN_ = n;
    staticLook_ = look;
    staticBlocks_.assign(size_t(n) * size_t(n), false);
    size_t i = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            staticBlocks_[i++] = xwd::IsBlock(rec, x, y);
    ++staticBuilds_;
}

const GridPictureCache::CachedGlyph &GridPictureCache::Glyph(std::uint8_t ch, const TFont &font,
                                                             const QPaintDevice *device) {
    if (!glyphFont_ || !(*glyphFont_ == font) || glyphDpi_ != device->logicalDpiY()) {
        for (auto &g : glyphs_)
            g.reset();
        glyphFont_ = font;
        glyphDpi_ = device->logicalDpiY();
    }
    std::optional<CachedGlyph> &slot = glyphs_[ch];
    if (slot)
        return *slot;
    CachedGlyph g;
    const QString &text = GridCharText(ch);
    // The letter drawn as the squares draw it, on a clear picture with room
    // all round for ink outside its cell.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDotsPerMeterX(int(device->logicalDpiX() / 0.0254 + 0.5));
    probe.setDotsPerMeterY(int(device->logicalDpiY() / 0.0254 + 0.5));
    {
        TCanvas measure(&probe);
        measure.Font = font;
        g.Extent = measure.TextExtent(text);
    }
    const int margin = std::max(g.Extent.height(), 4);
    QImage ink(g.Extent.width() + 2 * margin, g.Extent.height() + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
    ink.setDotsPerMeterX(probe.dotsPerMeterX());
    ink.setDotsPerMeterY(probe.dotsPerMeterY());
    ink.fill(Qt::transparent);
    {
        TCanvas canvas(&ink);
        canvas.Font = font;
        canvas.BkMode = TRANSPARENT;
        canvas.TextOut(margin, margin, text);
    }
    // The inked pixels' bounds; any pixel partly covered makes the kept
    // letter unusable (it would blend where the text blends differently).
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < ink.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            opaque = opaque && a == 255;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Ink touching the picture's edge may have been cut off.
    const bool cut = right >= 0 && (left == 0 || top == 0 || right == ink.width() - 1 ||
                                    bottom == ink.height() - 1);
    g.Usable = opaque && !cut;
    if (right >= 0) {
        g.Ink = ink.copy(left, top, right - left + 1, bottom - top + 1);
        g.Offset = QPoint(left - margin, top - margin);
    }
    slot = std::move(g);
    return *slot;
}

void GridPictureCache::DrawSquares(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                                   const GridLook &look) {
    QPainter *p = canvas.Painter();
    const QPaintDevice *device = canvas.Device();
    const int n = rec.Size();
    const int s = squareSize;
    const bool plain = canvas.IsActive() && device && device->devicePixelRatioF() == 1.0 &&
                       p->worldTransform().isIdentity() && !p->hasClipping() &&
                       p->compositionMode() == QPainter::CompositionMode_SourceOver &&
                       p->opacity() == 1.0;
    if (!plain || n < 1 || s < 1) {
        DrawGridSquares(canvas, rec, s, look);
        return;
    }
    // Every letter has to fit its square inside the outline, else a later
    // square would cover part of it and the letters could not go on last.
    struct PlacedGlyph {
        const CachedGlyph *Glyph;
        QPoint At;
    };
    std::vector<PlacedGlyph> placed;
    placed.reserve(size_t(n) * size_t(n));
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const std::uint8_t ch = rec.Entry(x, y);
            if (ch == 0 || ch == BlockChar)
                continue;
            const CachedGlyph &g = Glyph(ch, look.Font, device);
            if (g.Ink.isNull())
                continue;
            const int X = (x - 1) * s, Y = (y - 1) * s;
            const QPoint at(X + (s - g.Extent.width()) / 2 + g.Offset.x(),
                            Y + (s - g.Extent.height()) / 2 + g.Offset.y());
            const bool inside = at.x() > X && at.y() > Y && at.x() + g.Ink.width() <= X + s &&
                                at.y() + g.Ink.height() <= Y + s;
            if (!g.Usable || !inside) {
                DrawGridSquares(canvas, rec, s, look);
                return;
            }
            placed.push_back({&g, at});
        }
    if (!StaticFits(rec, s, look, device))
        BuildStatic(rec, s, look, device);
    p->drawImage(0, 0, static_);
    for (const PlacedGlyph &l : placed)
        p->drawImage(l.At, l.Glyph->Ink);
}

} // namespace xwd
