#include "platform/Numbers.h"

#include <QString>
#include <cfenv>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

TEST(Numbers, RoundHalfEvenInEveryRoundingMode) {
    const struct {
        double v;
        int want;
    } cases[] = {{2.5, 2},    {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2},
                 {2.5001, 3}, {0.5, 0}, {-0.5, 0},  {7.0, 7}};
    const int saved = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const auto &c : cases)
            EXPECT_EQ(RoundHalfEven(c.v), c.want) << c.v << " in mode " << mode;
    }
    std::fesetround(saved);
}

TEST(Numbers, HexAndDecimalTakeOnlyWholeNumbers) {
    EXPECT_EQ(ParseHex32(u"0000000b"), 11u);
    EXPECT_EQ(ParseHex32(u"FfFfFfFf"), 0xFFFFFFFFu);
    for (const char16_t *bad : {u"", u"123456789", u"12g", u" 1", u"-1"})
        EXPECT_FALSE(ParseHex32(bad)) << QString::fromUtf16(bad).toStdString();

    EXPECT_EQ(ParseDecimal(u"-40"), -40);
    EXPECT_EQ(ParseDecimal(u"4294967295"), 4294967295);
    EXPECT_FALSE(ParseDecimal(u"+4"));
    EXPECT_EQ(ParseDecimal(u"+4", true), 4);
    for (const char16_t *bad : {u"", u"-", u"1 ", u"1.5", u"0x10", u"1234567890123456789"})
        EXPECT_FALSE(ParseDecimal(bad, true)) << QString::fromUtf16(bad).toStdString();
}

} // namespace
