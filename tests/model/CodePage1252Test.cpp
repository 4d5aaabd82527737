#include "model/CodePage1252.h"

#include <gtest/gtest.h>

using namespace xwd;

namespace {

TEST(CodePage1252, HighControlRangeIsTheCodePagesOwn) {
    const char32_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int b = 128; b <= 159; ++b)
        EXPECT_EQ(xwd::ByteToUnicode(static_cast<std::uint8_t>(b)), expected[b - 128]) << b;
}

TEST(CodePage1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const auto u = xwd::ByteToUnicode(static_cast<std::uint8_t>(b));
        EXPECT_EQ(xwd::UnicodeToByte(u), std::optional<std::uint8_t>(b)) << b;
    }
    EXPECT_EQ(xwd::ByteToUnicode(219), U'\u00DB');
    EXPECT_EQ(xwd::ByteToUnicode(223), U'\u00DF');
}

TEST(CodePage1252, CharactersWithoutAByteAreRefused) {
    for (char32_t c : {U'\u0080', U'\u0085', U'\u009F', U'\u0100', U'\u20AD', U'\U0001F600'})
        EXPECT_FALSE(xwd::UnicodeToByte(c).has_value()) << static_cast<unsigned>(c);
}

TEST(CodePage1252, TextsConvertBothWays) {
    const std::string bytes = "\xC4pfel \x8A\x8C\x9F \x80 A";
    const std::string utf8 = "Äpfel ŠŒŸ € A";
    EXPECT_EQ(xwd::BytesToUtf8(bytes), utf8);
    EXPECT_EQ(xwd::Utf8ToBytes(utf8), bytes);
    EXPECT_EQ(xwd::Utf8ToBytes("Ā😀x"), "??x");
}

TEST(CodePage1252, MalformedUtf8BecomesQuestionMarks) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"\xC3", "?"},           // truncated
        {"\xC3(", "?("},         // bad continuation
        {"\xC0\x81", "??"},      // overlong
        {"\xED\xA0\x80", "???"}, // surrogate
        {"\x80Z", "?Z"},         // stray continuation
    };
    for (const auto &c : cases) {
        EXPECT_EQ(xwd::Utf8ToBytes(c.in), c.out);
        EXPECT_FALSE(xwd::IsValidUtf8(c.in));
    }
    EXPECT_TRUE(xwd::IsValidUtf8("plain ÄÖÜ"));
}

} // namespace
