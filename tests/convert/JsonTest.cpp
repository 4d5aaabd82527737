// The JSON reader: what strict JSON allows, decoded as written, and the line
// of each fault.
#include "convert/Json.h"

#include <gtest/gtest.h>

using namespace xwd;

namespace {

using xwd::json::Parse;
using xwd::json::ParseError;

TEST(ConvertJson, ReadsValuesAsWritten) {
    const auto v = Parse(
        "\xEF\xBB\xBF{\"a\": [1, -2.5e1, true, false, null],\n"
        " \"s\": \"x\\\"\\\\\\/\\n\\u00e9\\ud83d\\ude00\\u2014\", \"big\": 12345678901234567890}");
    ASSERT_TRUE(v.IsObject());
    const auto &a = v.Find("a")->items;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_TRUE(a[0].integral);
    EXPECT_EQ(a[0].integer, 1);
    EXPECT_FALSE(a[1].integral);
    EXPECT_DOUBLE_EQ(a[1].number, -25.0);
    EXPECT_TRUE(a[2].boolean);
    EXPECT_TRUE(a[4].IsNull());
    EXPECT_EQ(v.Find("s")->text, "x\"\\/\n\xC3\xA9\xF0\x9F\x98\x80\xE2\x80\x94");
    EXPECT_EQ(v.Find("s")->line, 2);
    EXPECT_FALSE(v.Find("big")->integral); // beyond 64 bits
    EXPECT_EQ(v.Find("missing"), nullptr);
}

TEST(ConvertJson, RefusesWhatIsNotStrictJsonNamingTheLine) {
    const struct {
        const char *text;
        int line;
        const char *message;
    } cases[] = {
        {"", 1, "the file is empty"},
        {"{\"a\": 1,}", 1, "expected a member name"},
        {"[1,\n2,\n]", 3, "unexpected character ']'"},
        {"{\"a\": 1 \"b\": 2}", 1, "expected ',' or '}'"},
        {"{\"a\": 1, \"a\": 2}", 1, "the member \"a\" appears twice"},
        {"// note\n{}", 1, "unexpected character '/'"},
        {"[01]", 1, "expected ',' or ']'"},
        {"[1.]", 1, "without digits after its decimal point"},
        {"[-]", 1, "a number without digits"},
        {"[\"a\nb\"]", 1, "a string runs past the end of its line"},
        {"[\"\\x\"]", 1, "unknown escape \\x"},
        {"[\"\\ud800\"]", 1, "lone surrogate"},
        {"[\"\\u12\"]", 1, "bad hexadecimal digit"},
        {"[\"\xC3\"]", 1, "not valid UTF-8"},
        {"[\"\xED\xA0\x80\"]", 1, "not valid UTF-8"},
        {"{}\n\n{}", 3, "unexpected text after the end"},
        {"[tru]", 1, "unexpected character 't'"},
        {"{\"a\": [1, 2", 1, "unexpected end of the file inside an array"},
        {"\"abc", 1, "the file ends inside a string"},
    };
    for (const auto &c : cases) {
        try {
            Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ParseError &e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.text << ": " << e.what();
        }
    }
}

TEST(ConvertJson, InALargeObjectTheFirstRepeatedNameInFileOrderIsNamed) {
    // Members m0..m39 one a line, then m7 again (line 42) and m2 (line 43).
    std::string text = "{\n";
    for (int k = 0; k < 40; ++k)
        text += "\"m" + std::to_string(k) + "\": " + std::to_string(k) + ",\n";
    text += "\"m7\": 1,\n\"m2\": 2}";
    try {
        Parse(text);
        ADD_FAILURE() << "accepted";
    } catch (const ParseError &e) {
        EXPECT_EQ(e.Line(), 42);
        EXPECT_NE(std::string(e.what()).find("the member \"m7\" appears twice"), std::string::npos)
            << e.what();
    }
    text.replace(text.rfind("\"m7\""), 4, "\"n7\"");
    text.replace(text.rfind("\"m2\""), 4, "\"n2\"");
    EXPECT_EQ(Parse(text).members.size(), 42u);
}

TEST(ConvertJson, QuotedTextReadsBackTheSame) {
    const std::string text = "tab\t \"q\" \\ \x01 \x7F end \xE2\x80\x94";
    EXPECT_EQ(Parse(xwd::json::Quote(text)).text, text);
}

} // namespace
