// Clue text on its way into a puzzle record: markup removed, characters the
// code page lacks transliterated or replaced, long clues shortened at a word.
#include "convert/Text.h"
#include "model/CodePage1252.h"

#include <gtest/gtest.h>

using namespace xwd;

namespace {

using namespace xwd::convert;

TEST(ConvertText, MarkupIsRemovedAndReferencesDecoded) {
    // A tag leaves nothing behind, but a br tag in either spelling leaves a space so that its
    // neighbours do not run together. A reference that names no character, such as code 0 or the
    // surrogate D800, stays as it was typed.
    const std::pair<const char *, const char *> cases[] = {
        {"Vivaldi's <i>The Four Seasons</i>", "Vivaldi's The Four Seasons"},
        {"&quot;review&quot; &amp; &lt;more&gt; &#233;&#xE9;&eacute; &mdash;",
         "\"review\" & <more> ééé —"},
        {"one<br/>two<BR>three", "one two three"},
        {"a < b and c > d", "a < b and c > d"},                             // not tags
        {"R&D &unknown; &#0; &#xD800; &", "R&D &unknown; &#0; &#xD800; &"}, // kept as written
        {"<b>bold</b> and <b unclosed", "bold and <b unclosed"},
    };
    for (const auto &[html, plain] : cases)
        EXPECT_EQ(PlainText(html), plain) << html;
    // The text itself holds a literal "&amp;", so escaping has to cover the ampersand too, or
    // PlainText would shrink it to "&".
    EXPECT_EQ(PlainText(EscapeMarkup("x & <i> &amp;")), "x & <i> &amp;");
}

TEST(ConvertText, CharactersWithoutAByteAreTransliteratedOrReplaced) {
    const struct {
        const char *utf8;
        const char *record; // as UTF-8 again
        // Compared whole, so the wording and the order of first appearance both count. Characters
        // the code page has, such as é or €, add no entry.
        std::vector<std::string> changes;
    } cases[] = {
        {"Café “quoted” — … €", "Café “quoted” — … €", {}},
        {"5′ 3″ ‐ − ‒ x‛y",
         "5' 3\" - - - x'y",
         {"\"′\" written as \"'\"", "\"″\" written as \"\"\"", "\"‐\" written as \"-\"",
          "\"−\" written as \"-\"", "\"‒\" written as \"-\"", "\"‛\" written as \"'\""}},
        {"a\u2009b\u200Bc", "a bc", {"\"\u2009\" written as \" \"", "\"\u200B\" removed"}},
        {"α and 辛口",
         "? and ??",
         {"\"α\" replaced by \"?\"", "\"辛\" replaced by \"?\"", "\"口\" replaced by \"?\""}},
        {"line\nbreak", "line break", {"control characters written as spaces"}},
        {"bad \xFF byte", "bad ? byte", {"an undecodable byte replaced by \"?\""}},
    };
    for (const auto &c : cases) {
        const RecordText t = ToRecordText(c.utf8);
        // The record's bytes are decoded again so that the table can be read as text.
        EXPECT_EQ(xwd::BytesToUtf8(t.bytes), c.record) << c.utf8;
        EXPECT_EQ(t.changes, c.changes) << c.utf8;
    }
}

TEST(ConvertText, LongTextIsShortenedAtAWord) {
    // Exactly at the limit of 60, so it must come back untouched.
    const std::string sixty(60, 'x');
    const struct {
        std::string text;
        std::string shortened;
    } cases[] = {
        {sixty, sixty},
        {"Snooty person who looks down on others and acts very superior",
         "Snooty person who looks down on others and acts very..."},
        {"A brimmed head covering that people wear on sunny days, at weddings",
         "A brimmed head covering that people wear on sunny days..."},
        {std::string(61, 'y'), std::string(57, 'y') + "..."},
    };
    // The limit includes the three dots. The hat clue keeps 54 characters and drops the comma
    // after "days", giving 57. The 61 y's offer no space to cut at, so 57 are kept and the dots
    // make 60.
    for (const auto &c : cases) {
        EXPECT_EQ(ShortenText(c.text, 60), c.shortened);
        EXPECT_LE(ShortenText(c.text, 60).size(), 60u);
    }
}

} // namespace
