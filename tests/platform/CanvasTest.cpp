// The device-context rules of TCanvas, read back from RGB32 images.
#include "platform/TCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

QImage White(int w = 40, int h = 40) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QRgb At(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0x000000;

// Bounding box of the pixels that are not white.
QRect Ink(const QImage &img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y) != kWhite)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

TFont Sans(int height = -16) {
    TFont f;
    f.Name = "Arial";
    f.Height = height;
    return f;
}

} // namespace

TEST(Canvas, RectangleFillsWithBrushAndOutlinesTheEdgePixels) {
    QImage img = White();
    {
        TCanvas c(&img);
        c.Brush.Color = clRed;
        c.Pen.Color = clBlue;
        c.Rectangle(2, 3, 8, 9);
    }
    struct {
        int x, y;
        QRgb want;
    } cases[] = {
        {2, 3, kBlue},  {7, 3, kBlue},  {2, 8, kBlue},  {7, 8, kBlue},
        {4, 3, kBlue},  {7, 5, kBlue},  {3, 4, kRed},   {6, 7, kRed},
        {8, 3, kWhite}, {2, 9, kWhite}, {1, 3, kWhite}, {2, 2, kWhite},
    };
    for (auto &k : cases)
        EXPECT_EQ(At(img, k.x, k.y), k.want) << k.x << "," << k.y;
}

TEST(Canvas, FillRectAndClearStyles) {
    QImage img = White();
    {
        TCanvas c(&img);
        c.Brush.Color = clRed;
        c.FillRect({1, 1, 4, 3});
        c.Brush.Style = TBrush::bsClear;
        c.Pen.Color = clBlue;
        c.Rectangle(10, 10, 15, 15); // outline only
    }
    EXPECT_EQ(Ink(img.copy(0, 0, 8, 8)), QRect(1, 1, 3, 2));
    EXPECT_EQ(At(img, 10, 10), kBlue);
    EXPECT_EQ(At(img, 12, 12), kWhite);
}

TEST(Canvas, LineToStopsBeforeItsEndPoint) {
    struct {
        QPoint from, to;
        std::vector<QPoint> on;
        std::vector<QPoint> off;
    } cases[] = {
        {{2, 5}, {8, 5}, {{2, 5}, {7, 5}}, {{8, 5}, {1, 5}}},
        {{8, 5}, {2, 5}, {{8, 5}, {3, 5}}, {{2, 5}, {9, 5}}},
        {{4, 1}, {4, 6}, {{4, 1}, {4, 5}}, {{4, 6}, {4, 0}}},
        {{0, 0}, {5, 5}, {{0, 0}, {2, 2}, {4, 4}}, {{5, 5}, {1, 0}}},
    };
    for (auto &k : cases) {
        QImage img = White(12, 12);
        {
            TCanvas c(&img);
            c.MoveTo(k.from.x(), k.from.y());
            c.LineTo(k.to.x(), k.to.y());
            EXPECT_EQ(c.PenPos(), k.to);
        }
        for (QPoint p : k.on)
            EXPECT_EQ(At(img, p.x(), p.y()), kBlack) << p.x() << "," << p.y();
        for (QPoint p : k.off)
            EXPECT_EQ(At(img, p.x(), p.y()), kWhite) << p.x() << "," << p.y();
    }
}

TEST(Canvas, TwoPixelPenCoversThePointAndTheOneBefore) {
    QImage img = White(20, 20);
    {
        TCanvas c(&img);
        c.Pen.Width = 2;
        c.MoveTo(5, 2);
        c.LineTo(5, 10);
        c.Brush.Style = TBrush::bsClear;
        c.Rectangle(10, 10, 16, 16);
    }
    EXPECT_EQ(Ink(img.copy(0, 0, 9, 20)), QRect(4, 1, 2, 9)); // x 4..5, y 1..9
    EXPECT_EQ(At(img, 9, 12), kBlack);                        // left edge x1-1 and x1
    EXPECT_EQ(At(img, 10, 12), kBlack);
    EXPECT_EQ(At(img, 11, 12), kWhite);
    EXPECT_EQ(At(img, 14, 12), kBlack); // right edge x2-2 and x2-1
    EXPECT_EQ(At(img, 15, 12), kBlack);
    EXPECT_EQ(At(img, 16, 12), kWhite);
}

TEST(Canvas, PolygonFillsByTheWindingRule) {
    // A five-pointed star drawn in one stroke: its centre is inside only by winding.
    QImage img = White(60, 60);
    {
        TCanvas c(&img);
        c.Brush.Color = clRed;
        c.Pen.Style = TPen::psClear;
        c.Polygon({{30, 2}, {47, 55}, {2, 22}, {58, 22}, {13, 55}});
    }
    EXPECT_EQ(At(img, 30, 32), kRed);
    EXPECT_EQ(At(img, 30, 10), kRed);
    EXPECT_EQ(At(img, 2, 50), kWhite);
}

TEST(Canvas, TextOutPutsTheCellTopLeftAtThePoint) {
    QImage at0 = White(), at10 = White();
    int height = 0, width = 0;
    {
        TCanvas c(&at0);
        c.Font = Sans();
        c.BkMode = TRANSPARENT;
        c.TextOut(0, 0, "H");
        height = c.TextHeight("H");
        width = c.TextWidth("H");
    }
    {
        TCanvas c(&at10);
        c.Font = Sans();
        c.BkMode = TRANSPARENT;
        c.TextOut(10, 12, "H");
    }
    const QRect ink = Ink(at0);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(Ink(at10), ink.translated(10, 12));
    EXPECT_GE(ink.top(), 0);
    EXPECT_LT(ink.bottom(), height);
    EXPECT_LE(ink.right(), width);
}

TEST(Canvas, ShortAndLongTextsDrawTheSameLetters) {
    // Short texts are drawn from a cached layout, long ones laid out each time.
    auto draw = [](const QString &text) {
        QImage img = White(120, 30);
        TCanvas c(&img);
        c.Font = Sans();
        c.BkMode = TRANSPARENT;
        c.TextOut(3, 4, text);
        c.TextOut(3, 4, text); // the second time from the cache
        return img;
    };
    EXPECT_EQ(draw("Wordy"), draw("Wordy          "));
}

TEST(Canvas, AMeasuredTextDrawsAsItsStringAndMeasuresAsTextWidth) {
    // Kerned pairs, a cut before a space, fallback glyphs, right-to-left
    // text, trailing spaces: the kept layout must put every glyph where the
    // string's own drawing does, on a painter moved by a widget's offset too.
    const QString texts[] = {
        QStringLiteral("AV To Ty WAVE. Long river of northern plains"),
        QStringLiteral("Caf\u00e9 na\u00efve \u201cquoted\u201d \u2014 dash, trailing  "),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd world \u4e2d\u6587"),
        QStringLiteral("ffi office"),
    };
    struct Face {
        const char *name;
        int height, style;
        TBkMode bk;
    };
    const Face faces[] = {{"Times New Roman", -15, 0, OPAQUE},
                          {"Arial", -13, 1, TRANSPARENT},
                          {"Times New Roman", -27, 2, OPAQUE},
                          {"Arial", -15, 4, OPAQUE}}; // underlined: drawn as the string
    for (const Face &face : faces) {
        for (const QString &text : texts) {
            auto draw = [&](bool measured, bool laidOutFirst) {
                QImage img = White(560, 40);
                QPainter painter(&img);
                painter.translate(7, 3);
                TCanvas c(&painter);
                c.Font = Sans(face.height);
                c.Font.Name = face.name;
                c.Font.StyleBits = face.style;
                c.Brush.Color = clYellow;
                c.BkMode = face.bk;
                if (!measured) {
                    c.TextOut(2, 1, text);
                } else {
                    const TMeasuredText t = laidOutFirst ? c.LayOutText(text) : c.MeasureText(text);
                    EXPECT_EQ(t.Width(), c.TextWidth(text)) << text.toStdString();
                    c.TextOut(2, 1, t);
                    c.TextOut(2, 1, t); // again from the kept glyphs
                }
                return img;
            };
            const QImage want = draw(false, false);
            EXPECT_EQ(draw(true, false), want) << face.name << " " << text.toStdString();
            EXPECT_EQ(draw(true, true), want) << face.name << " " << text.toStdString();
        }
    }
    // Drawn in another face than it was measured in, it is drawn as that face's string.
    QImage a = White(200, 30), b = White(200, 30);
    {
        TCanvas c(&a);
        c.Font = Sans(-12);
        const TMeasuredText t = c.LayOutText(QStringLiteral("Other face"));
        c.Font = Sans(-20);
        c.TextOut(1, 1, t);
    }
    {
        TCanvas c(&b);
        c.Font = Sans(-20);
        c.TextOut(1, 1, QStringLiteral("Other face"));
    }
    EXPECT_EQ(a, b);
}

TEST(Canvas, TextAlignMovesTheReferencePoint) {
    auto draw = [](unsigned align, int x, int y) {
        QImage img = White(80, 60);
        TCanvas c(&img);
        c.Font = Sans();
        c.BkMode = TRANSPARENT;
        c.TextAlign = align;
        c.TextOut(x, y, "Hig");
        return img;
    };
    QImage probe = White();
    TCanvas m(&probe);
    m.Font = Sans();
    const int w = m.TextWidth("Hig"), asc = m.FontAscent(), h = m.FontHeight();
    EXPECT_EQ(draw(TA_BASELINE, 5, 40), draw(TA_TOP, 5, 40 - asc));
    EXPECT_EQ(draw(TA_BOTTOM, 5, 40), draw(TA_TOP, 5, 40 - h));
    EXPECT_EQ(draw(TA_CENTER, 40, 5), draw(TA_LEFT, 40 - w / 2, 5));
    EXPECT_EQ(draw(TA_RIGHT, 70, 5), draw(TA_LEFT, 70 - w, 5));
}

TEST(Canvas, OpaqueTextFillsItsCellWithTheBrushTransparentDoesNot) {
    for (TBkMode mode : {OPAQUE, TRANSPARENT}) {
        QImage img = White();
        QSize cell;
        {
            TCanvas c(&img);
            c.Font = Sans();
            c.Brush.Color = clRed;
            c.BkMode = mode;
            c.TextOut(3, 4, "i");
            cell = c.TextExtent("i");
        }
        const QRgb corner = mode == OPAQUE ? kRed : kWhite;
        EXPECT_EQ(At(img, 3, 4), corner);
        EXPECT_EQ(At(img, 3 + cell.width() - 1, 4 + cell.height() - 1), corner);
        EXPECT_EQ(At(img, 3 + cell.width(), 4), kWhite);
        EXPECT_EQ(At(img, 3, 4 + cell.height()), kWhite);
    }
}

TEST(Canvas, ChangingTheFontChangesTheMeasure) {
    QImage img = White();
    TCanvas c(&img);
    c.Font = Sans(-12);
    const QSize small = c.TextExtent("Wide");
    c.Font.Height = -24;
    const QSize big = c.TextExtent("Wide");
    EXPECT_GT(big.width(), small.width() * 3 / 2);
    EXPECT_GT(big.height(), small.height() * 3 / 2);
    c.Font.StyleBits = 1;
    EXPECT_GT(c.TextWidth("Wide"), big.width());
    // A positive height is the cell height.
    c.Font.Height = 20;
    EXPECT_EQ(c.FontHeight(), 20);
}

TEST(Canvas, DrawTextCalcRectMeasuresWithoutDrawing) {
    QImage img = White(200, 100);
    TCanvas c(&img);
    c.Font = Sans();
    const int h = c.FontHeight();
    struct {
        QString text;
        unsigned flags;
        int width;
        QString widest;
        int lines;
    } cases[] = {
        {"one line", DT_LEFT, 10, "one line", 1},
        {"ab\r\ncd", DT_LEFT, 10, "ab", 2},
        {"ab\rcdef\ngh", DT_LEFT, 10, "cdef", 3},
        {"ab\r\ncd", DT_SINGLELINE, 10, "ab\r\ncd", 1},
        {"aaa bbb ccc", DT_WORDBREAK, 0, "aaa bbb", 2}, // width set below
        {"longword x", DT_WORDBREAK, 5, "longword", 2},
        {"&File", DT_LEFT, 10, "File", 1},
        {"&File", DT_NOPREFIX, 10, "&File", 1},
        {"", DT_LEFT, 10, "", 0},
    };
    for (auto &k : cases) {
        const int width = k.width ? k.width : c.TextWidth("aaa bbb") + 2;
        TRect r{5, 7, 5 + width, 8};
        const int result = c.DrawText(k.text, r, k.flags | DT_CALCRECT);
        EXPECT_EQ(result, k.lines * h) << k.text.toStdString();
        EXPECT_EQ(r, (TRect{5, 7, 5 + c.TextWidth(k.widest), 7 + k.lines * h}))
            << k.text.toStdString();
    }
    EXPECT_TRUE(Ink(img).isEmpty());
}

TEST(Canvas, DrawTextAlignsEachLineInTheRectangle) {
    auto byDrawText = [](unsigned flags) {
        QImage img = White(120, 60);
        TCanvas c(&img);
        c.Font = Sans();
        c.BkMode = TRANSPARENT;
        TRect r{10, 5, 110, 55};
        c.DrawText("Ab", r, flags);
        return img;
    };
    auto byTextOut = [](auto place) {
        QImage img = White(120, 60);
        TCanvas c(&img);
        c.Font = Sans();
        c.BkMode = TRANSPARENT;
        const QPoint p = place(c.TextWidth("Ab"), c.FontHeight());
        c.TextOut(p.x(), p.y(), "Ab");
        return img;
    };
    EXPECT_EQ(byDrawText(DT_LEFT), byTextOut([](int, int) { return QPoint(10, 5); }));
    EXPECT_EQ(byDrawText(DT_RIGHT), byTextOut([](int w, int) { return QPoint(110 - w, 5); }));
    EXPECT_EQ(byDrawText(DT_CENTER | DT_VCENTER | DT_SINGLELINE),
              byTextOut([](int w, int h) { return QPoint((120 - w) / 2, 5 + (50 - h) / 2); }));
    EXPECT_EQ(byDrawText(DT_BOTTOM | DT_SINGLELINE),
              byTextOut([](int, int h) { return QPoint(10, 55 - h); }));
}

TEST(Canvas, DrawTextClipsToTheRectangleUnlessNoClip) {
    for (unsigned flags : {0u, unsigned(DT_NOCLIP)}) {
        QImage img = White(120, 40);
        {
            TCanvas c(&img);
            c.Font = Sans();
            c.BkMode = TRANSPARENT;
            TRect r{0, 0, 20, 40};
            c.DrawText("WWWWWW", r, flags);
        }
        const QRect ink = Ink(img);
        if (flags & DT_NOCLIP)
            EXPECT_GT(ink.right(), 19);
        else
            EXPECT_EQ(ink.right(), 19);
    }
}

TEST(Canvas, EscapementTurnsTextAboutItsReferencePoint) {
    // 90 degrees counter-clockwise: the text runs upwards from the point and
    // its cell lies to the right of it.
    QImage img = White(80, 120);
    int w = 0, h = 0;
    {
        TCanvas c(&img);
        c.Font = Sans();
        c.Font.Escapement = 900;
        c.BkMode = TRANSPARENT;
        w = c.TextWidth("HHHH");
        h = c.FontHeight();
        c.TextOut(30, 100, "HHHH");
    }
    const QRect ink = Ink(img);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 30);
    EXPECT_LT(ink.right(), 30 + h);
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_GE(ink.top(), 100 - w);
    EXPECT_GT(ink.height(), ink.width()); // upright column of letters
}

TEST(Canvas, ClipIsSavedAndRestored) {
    QImage img = White(20, 20);
    {
        TCanvas c(&img);
        c.IntersectClipRect({0, 0, 10, 10});
        c.SaveClip();
        c.IntersectClipRect({5, 5, 20, 20});
        c.Brush.Color = clRed;
        c.FillRect({0, 0, 20, 20}); // only 5..9
        c.RestoreClip();
        c.Brush.Color = clBlue;
        c.FillRect({0, 0, 4, 4});     // back to 0..9
        c.FillRect({12, 12, 20, 20}); // outside the outer clip
    }
    EXPECT_EQ(At(img, 5, 5), kRed);
    EXPECT_EQ(At(img, 9, 9), kRed);
    EXPECT_EQ(At(img, 10, 10), kWhite);
    EXPECT_EQ(At(img, 0, 0), kBlue);
    EXPECT_EQ(At(img, 15, 15), kWhite);
}

TEST(Canvas, CopyModesCombineTheBits) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, 0xFF00FF00);
    source.setPixel(1, 0, 0xFF000000);
    struct {
        TCopyMode mode;
        QRgb left, right;
    } cases[] = {
        {cmSrcCopy, 0x00FF00, 0x000000},
        {cmSrcAnd, 0x00FF00 & 0x3366CC, 0x000000},
        {cmSrcPaint, 0x00FF00 | 0x3366CC, 0x3366CC},
    };
    for (auto &k : cases) {
        QImage img(2, 1, QImage::Format_RGB32);
        img.fill(0xFF3366CC);
        {
            TCanvas c(&img);
            c.CopyMode = k.mode;
            c.Draw(0, 0, source);
        }
        EXPECT_EQ(At(img, 0, 0), k.left) << k.mode;
        EXPECT_EQ(At(img, 1, 0), k.right) << k.mode;
    }
}
