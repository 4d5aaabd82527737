// The shadowed label, read back from the pixels of the label painted offscreen.
#include "TestSupport.h"
#include "widgets/ArtDraw.h"
#include "widgets/ShadowLabel.h"

#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kBlue = 0x0000FF, kRed = 0xFF0000, kSilver = 0xC0C0C0;

QRgb At(const QImage &img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return 0x1000000; // outside: equal to no colour
    return img.pixel(x, y) & 0xFFFFFF;
}

QImage Render(QWidget &w) {
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w.render(&img);
    return img;
}

// A label with blue bold letters on white, the caption at the top left.
std::unique_ptr<ShadowLabel> MakeLabel(const QString &text = "Hi W") {
    auto label = std::make_unique<ShadowLabel>();
    QFont font("Arial");
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->SetColor(clWhite);
    label->SetFontColor(clBlue);
    label->SetShadowColor(clRed);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    label->resize(80, 30);
    return label;
}

// The letters of the plain label: where its pixels are not the background.
std::vector<std::vector<bool>> Letters(ShadowLabel &label) {
    const int sx = label.ShadowDepthX(), sy = label.ShadowDepthY();
    label.SetShadowDepthX(0);
    label.SetShadowDepthY(0);
    const QImage img = Render(label);
    label.SetShadowDepthX(sx);
    label.SetShadowDepthY(sy);
    std::vector<std::vector<bool>> ink(img.width(), std::vector<bool>(img.height()));
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            ink[x][y] = At(img, x, y) != kWhite;
    return ink;
}

bool InkAt(const std::vector<std::vector<bool>> &ink, int x, int y) {
    return x >= 0 && y >= 0 && x < int(ink.size()) && y < int(ink[0].size()) && ink[x][y];
}

// Compares every pixel with the letters drawn twice: the back copy moved by
// back, the front copy by front.
void ExpectTwoCopies(const QImage &img, const std::vector<std::vector<bool>> &ink, QPoint back,
                     QRgb backColor, QPoint front, QRgb frontColor, QRgb ground) {
    int wrong = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            QRgb want = ground;
            if (InkAt(ink, x - front.x(), y - front.y()))
                want = frontColor;
            else if (InkAt(ink, x - back.x(), y - back.y()))
                want = backColor;
            wrong += At(img, x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
}

} // namespace

TEST(TzLabel, ShadowAndTextAreTheDepthsApart) {
    struct {
        int dx, dy;
        QPoint shadow, text;
    } cases[] = {
        {1, 1, {1, 1}, {0, 0}},
        {-1, -1, {0, 0}, {1, 1}},
        {3, 0, {3, 0}, {0, 0}},
        {-2, 2, {0, 2}, {2, 0}},
    };
    for (auto &k : cases) {
        auto label = MakeLabel();
        const auto ink = Letters(*label);
        label->SetShadowDepthX(k.dx);
        label->SetShadowDepthY(k.dy);
        ExpectTwoCopies(Render(*label), ink, k.shadow, kRed, k.text, kBlue, kWhite);
    }
}

TEST(TzLabel, DisabledLabelUsesTheButtonColours) {
    const QRgb highlight = 0xFFFFFF, shadow = 0x808080;
    for (bool withShadow : {true, false}) {
        auto label = MakeLabel();
        const auto ink = Letters(*label);
        label->SetColor(clSilver);
        label->SetShadowDepthX(withShadow ? 1 : 0);
        label->SetShadowDepthY(withShadow ? 1 : 0);
        label->setEnabled(false);
        // Both ways the highlight copy lies one pixel right of and below the text.
        ExpectTwoCopies(Render(*label), ink, {1, 1}, highlight, {0, 0}, shadow, kSilver);
    }
}

TEST(TzLabel, AutoSizeMakesRoomForTheShadow) {
    auto label = MakeLabel();
    label->SetAutoSize(true);
    const QSize plain = label->size();
    ASSERT_GT(plain.width(), 10);
    struct {
        int dx, dy;
        QSize grow;
    } cases[] = {
        {3, 0, {3, 0}}, {-3, 0, {3, 0}}, {0, 2, {0, 2}}, {-1, -4, {1, 4}}, {0, 0, {0, 0}},
    };
    for (auto &k : cases) {
        label->SetShadowDepthX(k.dx);
        label->SetShadowDepthY(k.dy);
        EXPECT_EQ(label->size(), plain + k.grow) << k.dx << "," << k.dy;
    }
    // A right-aligned label keeps its right edge.
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->move(100, 5);
    const int right = label->geometry().right();
    label->setText("Hi W and more");
    EXPECT_EQ(label->geometry().right(), right);
    EXPECT_GT(label->width(), plain.width());
    // Also with a shadow, however often it is fitted again.
    label->SetShadowDepthX(-2);
    for (const char *text : {"Hi W and more", "Hi W", "Hi W and more", "Hi W"}) {
        label->setText(text);
        EXPECT_EQ(label->geometry().right(), right) << text;
    }
    EXPECT_EQ(label->width(), plain.width() + 2);
}

TEST(TzLabel, WithoutAutoSizeAStyleChangeKeepsTheBounds) {
    auto label = MakeLabel();
    const QRect before = label->geometry();
    label->SetShadowDepthX(4);
    label->SetAngle(90);
    EXPECT_EQ(label->geometry(), before);
}

TEST(TzLabel, EmptyCaptionMeasuresOneLine) {
    auto label = MakeLabel("");
    label->SetAutoSize(true);
    const QFontMetrics fm(label->font());
    EXPECT_EQ(label->height(), fm.height());
    EXPECT_EQ(label->width(), fm.horizontalAdvance(' '));
}

TEST(TzLabel, TurnedCaptionFitsTheTurnedBox) {
    auto label = MakeLabel("Down");
    label->SetAutoSize(true);
    const QSize plain = label->size();
    label->SetAngle(90);
    EXPECT_EQ(label->size(), plain.transposed());
    label->SetAngle(180);
    EXPECT_EQ(label->size(), plain);
    label->SetAngle(90);
    const QImage img = Render(*label);
    int inked = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            inked += At(img, x, y) == kBlue;
    EXPECT_GT(inked, 20);
}

TEST(TzLabel, GradientForegroundPaintsTheLettersOnly) {
    auto label = MakeLabel("WWW");
    label->setAlignment(Qt::AlignCenter);
    label->resize(90, 30);
    const auto ink = Letters(*label);
    label->SetColor(RGBColor(0xE0, 0xF0, 0xD0));
    const QRgb ground = 0xE0F0D0;
    label->Foreground()->setProperty("Style", "TGradientFill");
    auto *gradient = qobject_cast<TGradientFill *>(label->Foreground());
    ASSERT_NE(gradient, nullptr);
    gradient->SetFromColor(clRed);
    gradient->SetToColor(clLime);

    QImage pattern(label->size(), QImage::Format_RGB32);
    {
        TCanvas c(&pattern);
        GradientFill(c, clRed, clLime, 0, {0, 0, label->width(), label->height()});
    }
    const QImage img = Render(*label);
    int wrong = 0, letters = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const bool in = InkAt(ink, x, y);
            letters += in;
            wrong += At(img, x, y) != (in ? pattern.pixel(x, y) & 0xFFFFFF : ground);
        }
    EXPECT_GT(letters, 50);
    EXPECT_EQ(wrong, 0);
}

TEST(TzLabel, StyleWrittenByNameReplacesTheLabelsFill) {
    auto label = MakeLabel();
    label->SetColor(clSilver);
    QObject *background = label->property("Background").value<TSolidFill *>();
    ASSERT_NE(background, nullptr);
    background->setProperty("Style", "tgradientfill");
    auto *gradient = qobject_cast<TGradientFill *>(label->Background());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->Owner(), label.get());
    EXPECT_EQ(gradient->FromColor(), clSilver);
    gradient->setProperty("ToColor", uint(clRed));
    gradient->setProperty("Angle", 90);
    const QImage img = Render(*label);
    // FromColor at the bottom (within one band's step), ToColor at the top.
    EXPECT_NEAR(qGreen(img.pixel(70, 29)), 0xC0, 8);
    EXPECT_EQ(At(img, 70, 0), kRed);
}

TEST(TzLabel, ClueBarShowsItsTextWithAGreyShadow) {
    ShadowLabel bar;
    ApplyClueBarLook(&bar);
    bar.resize(240, bar.height());
    EXPECT_EQ(bar.height(), 20);
    EXPECT_EQ(bar.font().pixelSize(), 16);
    EXPECT_TRUE(bar.font().bold());
    EXPECT_EQ(bar.Background()->Style(), "TSolidFill");
    EXPECT_EQ(bar.Foreground()->Style(), "TSolidFill");

    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The grid sets the text through QLabel; what reaches the screen follows.
    static_cast<QLabel &>(bar).setText("Capital of France (5)");
    auto flushed = [&] {
        return bar.screen()
            ->grabWindow(bar.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QRgb navy = 0x000080, grey = 0x808080;
    auto hasNavy = [&](const QImage &img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (At(img, x, y) == navy)
                    return true;
        return false;
    };
    ASSERT_TRUE(xwdtest::WaitFor([&] { return hasNavy(flushed()); }));
    const QImage img = flushed();
    EXPECT_EQ(img, Render(bar));
    EXPECT_EQ(At(img, 0, 0), kSilver);
    std::vector<std::vector<bool>> letters(img.width(), std::vector<bool>(img.height()));
    QRect box;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if ((letters[x][y] = At(img, x, y) == navy))
                box = box.united(QRect(x, y, 1, 1));
    ExpectTwoCopies(img, letters, {1, 1}, grey, {0, 0}, navy, kSilver);
    EXPECT_NEAR(box.center().x(), 120, 2); // centred both ways
    EXPECT_NEAR(box.center().y(), 10, 3);
}
