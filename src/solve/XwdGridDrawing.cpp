#include "XwdGridDrawing.h"

#include "CodePage1252.h"

#include <algorithm>
#include <array>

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

void DrawGridSquare(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const TGridLook &look,
                    int X, int Y, TColor fill, TGridLetters letters) {
    const int s = squareSize;
    const int x = X / s + 1;
    const int y = Y / s + 1;
    const int n = rec.Size();
    if (x < 1 || y < 1 || x > n || y > n)
        return;
    std::uint8_t ch;
    if (letters == TGridLetters::Entries) {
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

int DrawGridWord(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const TGridLook &look,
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

void DrawGridSquares(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                     const TGridLook &look, TGridLetters letters) {
    const int n = rec.Size();
    const int s = squareSize;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            DrawGridSquare(canvas, rec, s, look, (x - 1) * s, (y - 1) * s, look.Blank, letters);
}

void DrawGridAnswers(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                     const TGridLook &look) {
    TGridLook grey = look;
    grey.Font.Color = clGray;
    DrawGridSquares(canvas, rec, squareSize, grey, TGridLetters::Answers);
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
