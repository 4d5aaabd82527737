// Colour values, their stored names, and font style bits.
#include "platform/Color.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

TEST(Color, TheSixteenNamesRoundTripAndOtherColoursUseHex) {
    const struct {
        const char *name;
        TColor value;
    } named[] = {
        {"clBlack", 0x000000}, {"clMaroon", 0x000080},  {"clGreen", 0x008000},
        {"clOlive", 0x008080}, {"clNavy", 0x800000},    {"clPurple", 0x800080},
        {"clTeal", 0x808000},  {"clGray", 0x808080},    {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},   {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},
    };
    for (const auto &n : named) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(ColorToString(n.value), n.name);
        EXPECT_EQ(StringToColor(n.name), n.value);
    }
    EXPECT_EQ(ColorToString(RGBColor(255, 0, 0)), "clRed");
    EXPECT_EQ(ColorToString(RGBColor(1, 2, 3)), "$00030201");
    EXPECT_EQ(ColorToString(RGBColor(0xAB, 0xCD, 0xEF)), "$00EFCDAB");
    EXPECT_EQ(ColorToString(0x12ABCDEF), "$12ABCDEF");
}

TEST(Color, ReadingAcceptsNamesAndIntegerTexts) {
    const struct {
        const char *text;
        std::optional<TColor> value;
    } cases[] = {
        {"$00030201", RGBColor(1, 2, 3)},
        {"$ff", clRed},
        {"$C0C000", RGBColor(0, 192, 192)},
        {"0x0000FF00", clLime},
        {"12632064", 0xC0C000},
        {"255", clRed},
        {"-1", 0xFFFFFFFF},
        {"4294967295", 0xFFFFFFFF},
        {"CLRED", clRed},
        {" clWhite ", clWhite},
        {"clWindow", clWhite},
        {"clWindowText", clBlack},
        {"clBtnFace", clSilver},
        {"clBtnShadow", clGray},
        {"clHighlight", clNavy},
        {"clHighlightText", clWhite},
        {"clGrayText", clGray},
        {"clInfoBk", RGBColor(255, 255, 225)},
        {"$FF000005", clWhite},   // clWindow by its system value
        {"-16777201", clSilver},  // clBtnFace by its system value, in decimal
        {"clNone", std::nullopt}, // names no colour
        {"clDefault", std::nullopt},
        {"$1FFFFFFF", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"$123456789", std::nullopt},
        {"$12G4", std::nullopt},
        {"clCrimson", std::nullopt},
        {"12abc", std::nullopt},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringToColor(c.text), c.value);
    }
}

TEST(Color, RedIsTheLowestByteInQtColours) {
    EXPECT_EQ(ToQColor(RGBColor(10, 20, 30)), QColor(10, 20, 30));
    EXPECT_EQ(FromQColor(QColor(10, 20, 30)), RGBColor(10, 20, 30));
    EXPECT_EQ(FromQColor(QColor::fromHsv(0, 255, 255)), clRed);
    // A system colour value (button face, index 15) draws as its fixed colour.
    EXPECT_EQ(ToQColor(0x8000000Fu), ToQColor(*StringToColor("clBtnFace")));
}

TEST(FontStyle, BitsMapToQtFontStyles) {
    for (int bits = 0; bits < 16; ++bits) {
        SCOPED_TRACE(bits);
        QFont f("Liberation Sans");
        ApplyFontStyleBits(f, bits);
        EXPECT_EQ(f.bold(), bool(bits & 1));
        EXPECT_EQ(f.italic(), bool(bits & 2));
        EXPECT_EQ(f.underline(), bool(bits & 4));
        EXPECT_EQ(f.strikeOut(), bool(bits & 8));
        EXPECT_EQ(FontStyleBits(f), bits);
        ApplyFontStyleBits(f, 0); // clears what was set
        EXPECT_EQ(FontStyleBits(f), 0);
    }
}

} // namespace
