// Fill styles: replacing a fill by name, the gradient bands, picture tiling.
#include "platform/Errors.h"
#include "widgets/ArtDraw.h"
#include "widgets/FillTool.h"
#include "widgets/ShadowLabel.h"

#include "TestSupport.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

QRgb At(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// A control and the field that holds its fill.
struct TOwner {
    QWidget widget;
    StyleHolder fill;
    TOwner() {
        QPalette p = widget.palette();
        p.setColor(widget.backgroundRole(), QColor(0x12, 0x34, 0x56));
        widget.setPalette(p);
        fill = std::make_unique<TSolidFill>(&widget, &fill);
    }
    TSolidFill *Fill() const { return qobject_cast<TSolidFill *>(fill.get()); }
    TGradientFill *Gradient() const { return qobject_cast<TGradientFill *>(fill.get()); }
};

QImage Paint(TSolidFill *fill, int w, int h, TRect r = {}) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    TCanvas c(&img);
    fill->FillArea(c, r == TRect{} ? TRect{0, 0, w, h} : r);
    return img;
}

QImage Gradient(TColor from, TColor to, int angle, int w, int h) {
    TOwner o;
    o.fill->SetStyle("TGradientFill");
    o.Gradient()->SetFromColor(from);
    o.Gradient()->SetToColor(to);
    o.Gradient()->SetAngle(angle);
    return Paint(o.Fill(), w, h);
}

} // namespace

TEST(FillStyles, AreOneFamilyInOrderAndFoundIgnoringCase) {
    const StyleClasses classes = FillStyleClasses();
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(StyleName(classes[0]->Meta), QLatin1String("TSolidFill"));
    EXPECT_EQ(StyleName(classes[1]->Meta), QLatin1String("TGradientFill"));
    EXPECT_EQ(StyleName(classes[2]->Meta), QLatin1String("TPictureFill"));
    EXPECT_EQ(FindStyleClass(classes, "tpicturefill"), classes[2]);
    EXPECT_EQ(FindStyleClass(classes, "PersistentStyle"), nullptr);
    EXPECT_EQ(FindStyleClass(classes, ""), nullptr);
    // Every fill knows the family it may become.
    TOwner o;
    EXPECT_EQ(o.fill->Family().data(), classes.data());
    o.fill->SetStyle("TPictureFill");
    EXPECT_EQ(o.fill->Family().data(), classes.data());
}

TEST(FillStyles, WritingStyleReplacesTheFillInTheOwnersField) {
    TOwner o;
    o.fill->setProperty("Style", "tgradientfill");
    ASSERT_NE(o.Gradient(), nullptr);
    EXPECT_EQ(o.fill->property("Style").toString(), "TGradientFill");
    EXPECT_EQ(o.fill->Owner(), &o.widget);
    EXPECT_EQ(o.fill->Holder(), &o.fill);
    // A new gradient starts from the owner's colour and paints like a solid fill.
    EXPECT_EQ(o.Gradient()->FromColor(), RGBColor(0x12, 0x34, 0x56));
    EXPECT_EQ(o.Gradient()->ToColor(), RGBColor(0x12, 0x34, 0x56));
    EXPECT_EQ(o.Gradient()->Angle(), 0);
    const QImage img = Paint(o.Fill(), 10, 4);
    EXPECT_EQ(At(img, 0, 0), 0x123456u);
    EXPECT_EQ(At(img, 9, 3), 0x123456u);

    // Nothing of the gradient is carried over to the next class.
    o.Gradient()->SetAngle(30);
    o.fill->setProperty("Style", "TPictureFill");
    auto *picture = qobject_cast<TPictureFill *>(o.fill.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->Picture().isNull());
}

TEST(FillStyles, SameOrUnknownClassKeepsTheObjectAndDoesNotRepaint) {
    TOwner o;
    o.widget.resize(50, 20);
    o.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o.widget));
    QCoreApplication::processEvents();
    struct TPaints : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override {
            count += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    o.widget.installEventFilter(&paints);
    PersistentStyle *before = o.fill.get();
    for (const char *name : {"TSolidFill", "tsolidfill", "PersistentStyle", "TNoSuchFill", ""}) {
        o.fill->setProperty("Style", name);
        QCoreApplication::processEvents();
        EXPECT_EQ(o.fill.get(), before) << name;
    }
    EXPECT_EQ(paints.count, 0);
    o.fill->setProperty("Style", "TGradientFill");
    EXPECT_TRUE(xwdtest::WaitFor([&] { return paints.count >= 1; }));
}

TEST(FillStyles, OwnerThatIsNotAControlIsRefused) {
    QObject plain;
    StyleHolder holder;
    for (QObject *owner : {static_cast<QObject *>(nullptr), &plain}) {
        try {
            holder = std::make_unique<TGradientFill>(owner, &holder);
            ADD_FAILURE() << "created";
        } catch (const GameError &e) {
            EXPECT_STREQ(e.what(), "The owner of Filler should be desendant of TControl");
        }
        EXPECT_EQ(holder, nullptr);
    }
}

TEST(TGradientFill, HundredPixelsBlackToWhiteRiseBy2611PerBand) {
    const QImage img = Gradient(clBlack, clWhite, 0, 100, 3);
    for (int x = 0; x < 100; ++x) {
        const int level = (x * 2611) >> 10;
        EXPECT_EQ(At(img, x, 1), QRgb(level * 0x010101)) << x;
    }
    EXPECT_EQ(At(img, 0, 0), 0x000000u);
    EXPECT_EQ(At(img, 99, 2), 0xFCFCFCu); // 252, short of white by one step
}

TEST(TGradientFill, SystemColoursPaintAsTheirFixedColours) {
    const TColor btnFace = 0xFF00000F; // the button face colour's system value
    QImage img = Gradient(btnFace, clBlack, 0, 100, 1);
    EXPECT_EQ(At(img, 0, 0), 0xC0C0C0u);
    img = Gradient(btnFace, btnFace, 0, 10, 1); // equal colours: painted solid
    EXPECT_EQ(At(img, 9, 0), 0xC0C0C0u);
}

TEST(TGradientFill, PaletteDevicesTakeFourPixelBands) {
    auto paint = [](int w, int angle) {
        QImage img(w, 2, QImage::Format_Grayscale8); // 8 bits a pixel
        img.fill(128);
        TCanvas c(&img);
        GradientFill(c, clBlack, clWhite, angle, {0, 0, w, 2});
        return img;
    };
    const QImage img = paint(100, 0);
    for (int x = 0; x < 100; ++x) // 25 bands of (255 << 10) / 25 each
        EXPECT_EQ(qGray(img.pixel(x, 1)), (x / 4 * 10444) >> 10) << x;
    // Too narrow for one band: all FromColor, whichever way it runs.
    for (int angle : {0, 1800}) {
        const QImage narrow = paint(3, angle);
        EXPECT_EQ(qGray(narrow.pixel(0, 0)), 0) << angle;
        EXPECT_EQ(qGray(narrow.pixel(2, 1)), 0) << angle;
    }
}

TEST(TGradientFill, AnglesThatNameTheSameDirectionPaintTheSame) {
    struct {
        int angle;
        TColor from, to;
        int sameAs;
        TColor sameFrom, sameTo;
    } cases[] = {
        {360, clRed, clBlue, 0, clRed, clBlue},   {180, clRed, clBlue, 0, clBlue, clRed},
        {-90, clRed, clBlue, 270, clRed, clBlue}, {90, clRed, clBlue, -90, clBlue, clRed},
        {-315, clRed, clBlue, 45, clRed, clBlue}, {225, clRed, clBlue, 45, clBlue, clRed},
        {240, clRed, clBlue, 60, clBlue, clRed},  {-60, clRed, clBlue, 120, clBlue, clRed},
    };
    for (auto &k : cases)
        EXPECT_EQ(Gradient(k.from, k.to, k.angle, 37, 23),
                  Gradient(k.sameFrom, k.sameTo, k.sameAs, 37, 23))
            << k.angle;
}

TEST(TGradientFill, RunsInTheDirectionOfTheAngle) {
    // FromColor (red) at one point, ToColor (blue) at the other, each within
    // one band's step (the band at the far end falls short).
    struct {
        int angle;
        QPoint from;
        QPoint to;
    } cases[] = {
        {0, {0, 20}, {39, 20}},   {90, {20, 39}, {20, 0}}, {180, {39, 20}, {0, 20}},
        {270, {20, 0}, {20, 39}}, {45, {0, 39}, {39, 0}},  {-45, {0, 0}, {39, 39}},
        {135, {39, 39}, {0, 0}},  {30, {0, 39}, {39, 0}},  {60, {0, 39}, {39, 0}},
        {80, {0, 39}, {39, 0}},   {-60, {0, 0}, {39, 39}}, {120, {39, 39}, {0, 0}},
    };
    for (auto &k : cases) {
        const QImage img = Gradient(clRed, clBlue, k.angle, 40, 40);
        const QRgb from = img.pixel(k.from), to = img.pixel(k.to);
        EXPECT_GE(qRed(from), 243) << k.angle;
        EXPECT_LE(qBlue(from), 12) << k.angle;
        EXPECT_GE(qBlue(to), 243) << k.angle;
        EXPECT_LE(qRed(to), 12) << k.angle;
    }
}

TEST(TGradientFill, StaysInsideItsRectangleAndRestoresTheClip) {
    QImage img(30, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        TCanvas c(&img);
        GradientFill(c, clRed, clBlue, 450, {5, 5, 20, 15});
        c.Brush.Color = clLime;
        c.FillRect({0, 0, 30, 2}); // the clip is gone again
    }
    EXPECT_EQ(At(img, 4, 10), 0xFFFFFFu);
    EXPECT_EQ(At(img, 20, 10), 0xFFFFFFu);
    EXPECT_EQ(At(img, 10, 15), 0xFFFFFFu);
    EXPECT_NE(At(img, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(At(img, 29, 0), 0x00FF00u);
}

TEST(TPictureFill, TilesFromTheAreasTopLeftCorner) {
    TOwner o;
    o.fill->SetStyle("TPictureFill");
    auto *fill = qobject_cast<TPictureFill *>(o.fill.get());
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    fill->SetPicture(picture);
    const QImage img = Paint(fill, 20, 20, {5, 4, 12, 9});
    for (int y = 4; y < 10; ++y)     // the last row of tiles is drawn whole: to y 9
        for (int x = 5; x < 14; ++x) // and the last column: to x 13
            EXPECT_EQ(At(img, x, y), picture.pixel((x - 5) % 3, (y - 4) % 2) & 0xFFFFFF)
                << x << "," << y;
    EXPECT_EQ(At(img, 4, 4), 0xFFFFFFu);
    EXPECT_EQ(At(img, 5, 3), 0xFFFFFFu);
    EXPECT_EQ(At(img, 14, 4), 0xFFFFFFu);
}

TEST(TPictureFill, EmptyOrZeroSizedPicturePaintsAsSolid) {
    TOwner o;
    o.fill->SetStyle("TPictureFill");
    auto *fill = qobject_cast<TPictureFill *>(o.fill.get());
    for (QImage picture :
         {QImage(), QImage(0, 5, QImage::Format_RGB32), QImage(5, 0, QImage::Format_RGB32)}) {
        fill->SetPicture(picture);
        const QImage img = Paint(fill, 6, 6);
        EXPECT_EQ(At(img, 0, 0), 0x123456u);
        EXPECT_EQ(At(img, 5, 5), 0x123456u);
    }
}
