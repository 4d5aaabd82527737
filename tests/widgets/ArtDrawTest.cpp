// Turned points and rectangles, splitting text into lines, rotated text.
#include "widgets/ArtDraw.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

QImage White(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QRect Ink(const QImage &img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TFont Font(const char *name = "Arial") {
    TFont f;
    f.Name = name;
    f.Height = -16;
    return f;
}

} // namespace

TEST(RotatePoint, TurnsClockwiseOnTheScreen) {
    struct {
        QPoint p;
        int angle;
        QPoint want;
    } cases[] = {
        {{10, 0}, 900, {0, 10}},   {{10, 0}, -900, {0, -10}}, {{10, 0}, 3600, {10, 0}},
        {{10, 0}, 1800, {-10, 0}}, {{10, 0}, 2700, {0, -10}}, {{3, 4}, 7200 + 900, {-4, 3}},
        {{10, 0}, 450, {7, 7}},    {{0, 10}, 300, {-5, 9}},   {{0, 0}, 123, {0, 0}},
    };
    for (auto &k : cases)
        EXPECT_EQ(RotatePoint(k.p, k.angle), k.want) << k.angle;
}

TEST(RotateRect, KeepsTheTopLeftCornerOfTheTurnedBox) {
    struct {
        TRect r;
        int angle;
        TRect want;
        QPoint point, pointWant;
    } cases[] = {
        {{0, 0, 100, 20}, 900, {0, 0, 20, 100}, {0, 0}, {20, 0}},
        {{5, 7, 105, 27}, 900, {5, 7, 25, 107}, {5, 7}, {25, 7}},
        {{0, 0, 100, 20}, 1800, {0, 0, 100, 20}, {0, 0}, {100, 20}},
        {{0, 0, 100, 20}, -900, {0, 0, 20, 100}, {0, 0}, {0, 100}},
    };
    for (auto &k : cases) {
        TRect r = k.r;
        QPoint points[1] = {k.point};
        RotateRect(r, k.angle, points);
        EXPECT_EQ(r, k.want) << k.angle;
        EXPECT_EQ(points[0], k.pointWant) << k.angle;
    }
}

TEST(SplitTextLines, BreaksAtReturnsAndWhereTheLineGrowsTooWide) {
    QImage img = White(10, 10);
    TCanvas c(&img);
    c.Font = Font("Liberation Mono"); // every character the same width
    const int cw = c.TextWidth("x");
    struct {
        QString text;
        int length;
        int wrap;
        std::vector<int> want;
    } cases[] = {
        {"ab\r\n\ncd", -1, 0, {0, 5, 7}},
        {"ab\ncd", -1, 0, {0, 5}}, // a lone line feed ends no line
        {"ab\r", -1, 0, {0, 3}},
        {"", -1, 0, {0}},
        {QString::fromLatin1("ab\0cd", 5), -1, 0, {0, 2}}, // up to the terminating zero
        {"abcdef", 4, 0, {0, 4}},
        {"one two six", -1, 7 * cw, {0, 8, 11}},  // at the blank before the third word
        {"one two  six", -1, 7 * cw, {0, 9, 12}}, // blanks at the break are skipped
        {"abcdefgh", -1, 3 * cw, {0, 3, 6, 8}},   // before the character that overflows
        {"abcd", -1, 3 * cw, {0, 3, 4}},          // also the last one
        {"abc", -1, cw / 2, {0, 1, 2, 3}},        // a lone character too wide: one a line
        {"ab cd\r\nef", -1, 2 * cw, {0, 3, 7, 9}},
        {"one two six\r\nend", -1, 10 * cw, {0, 8, 13, 16}}, // also when a return ends it
    };
    for (auto &k : cases)
        EXPECT_EQ(SplitTextLines(k.text, k.length, k.wrap, c), k.want) << k.text.toStdString();
}

TEST(DrawTextLine, DrawsTheLineWithoutItsBreakAndTrailingBlanks) {
    auto draw = [](auto paint) {
        QImage img = White(150, 30);
        TCanvas c(&img);
        c.Font = Font();
        c.BkMode = TRANSPARENT;
        paint(c);
        return img;
    };
    const QString text = "one two  \r\n\nsix";
    const QImage line = draw([&](TCanvas &c) { DrawTextLine(c, {4, 5}, nullptr, text, 0, 12); });
    EXPECT_EQ(line, draw([](TCanvas &c) { c.TextOut(4, 5, "one two"); }));
    const TRect clip{0, 0, 20, 30};
    EXPECT_EQ(draw([&](TCanvas &c) {
                  DrawTextLine(c, {4, 5}, &clip, text, 0, 12);
              }),
              draw([&](TCanvas &c) { c.ExtTextOut(4, 5, &clip, "one two"); }));
    EXPECT_TRUE(Ink(draw([&](TCanvas &c) {
                    DrawTextLine(c, {4, 5}, nullptr, text, 7, 5);
                })).isEmpty());
}

TEST(DrawRotatedText, WithAnUnturnedFontIsTheOrdinaryTextDrawing) {
    const QString text = "Across the board\r\nand down";
    for (unsigned flags :
         {0u, unsigned(DT_CENTER | DT_WORDBREAK), unsigned(DT_RIGHT),
          unsigned(DT_SINGLELINE | DT_VCENTER | DT_CENTER), unsigned(DT_CALCRECT | DT_WORDBREAK)}) {
        QImage a = White(160, 80), b = White(160, 80);
        TRect ra{5, 5, 100, 75}, rb = ra;
        int ha = 0, hb = 0;
        {
            TCanvas c(&a);
            c.Font = Font();
            c.BkMode = TRANSPARENT;
            ha = DrawRotatedText(c, text, -1, ra, flags);
        }
        {
            TCanvas c(&b);
            c.Font = Font();
            c.BkMode = TRANSPARENT;
            hb = c.DrawText(text, rb, flags);
        }
        EXPECT_EQ(a, b) << flags;
        EXPECT_EQ(ha, hb) << flags;
        EXPECT_EQ(ra, rb) << flags;
    }
}

TEST(DrawRotatedText, TurnsTheMeasuredBlockAboutItsTopLeftCorner) {
    QImage img = White(120, 160);
    TCanvas c(&img);
    c.Font = Font();
    c.BkMode = TRANSPARENT;
    const TFont before = SelectRotatedFont(c, -900); // 90 degrees clockwise
    EXPECT_EQ(FontAngle(c), 900);
    EXPECT_EQ(before.Orientation, 0);
    const QString text = "Two\r\nlines";
    const int w = c.TextWidth("lines"), h = c.FontHeight();

    TRect measure{10, 20, 110, 150};
    const int height = DrawRotatedText(c, text, -1, measure, DT_CALCRECT);
    EXPECT_EQ(measure, (TRect{10, 20, 10 + 2 * h, 20 + w}));
    EXPECT_EQ(height, w);
    EXPECT_TRUE(Ink(img).isEmpty());
    for (unsigned flags : {0u, unsigned(DT_SINGLELINE)}) { // empty text: nothing drawn
        TRect empty{10, 20, 110, 150};
        DrawRotatedText(c, "", -1, empty, flags);
        EXPECT_TRUE(Ink(img).isEmpty()) << flags;
    }

    TRect r{10, 20, 110, 150};
    const unsigned align = c.TextAlign;
    DrawRotatedText(c, text, -1, r, DT_LEFT);
    EXPECT_EQ(c.TextAlign, align);
    c.Font = before;
    const QRect ink = Ink(img);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(10, 20, 2 * h, w).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_GT(ink.height(), ink.width());
}
