#pragma once
// Text helpers of the converter: UTF-8 decoding and encoding, and turning
// UTF-8 text into the single-byte code page of puzzle records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace xwd::convert {

// Decodes the character at text[i] and advances i past it; an ill-formed
// sequence yields U+FFFD and advances by one byte. i < text.size().
char32_t NextChar(const std::string &text, std::size_t &i);
void AppendUtf8(std::string &out, char32_t c);
std::vector<char32_t> Chars(const std::string &utf8);
bool IsUtf8(const std::string &text);

// The upper-case form of a letter where the code page has one: a-z and the
// accented small letters of Windows-1252; everything else unchanged.
char32_t UpperLetter(char32_t c);

// UTF-8 text as record bytes. Characters with a byte keep it; control
// characters become spaces; typographic forms without a byte (other quotes,
// primes, dashes, spaces, leaders) become their plain forms; anything else
// becomes '?'. `changes` gets one phrase per kind of change, for the report.
struct RecordText {
    std::string bytes;
    std::vector<std::string> changes;
};
RecordText ToRecordText(const std::string &utf8);

// Shortens record text longer than `limit` bytes at the last space that
// leaves room for "...", or hard when there is none; shorter text unchanged.
std::string ShortenText(const std::string &bytes, std::size_t limit);

// Removes markup tags (<i>, </b>, <br/>) and decodes character references
// (&amp;, &quot;, &#233;, &#x2014;); a line break tag becomes a space.
// Unknown references and a '<' that opens no tag are kept as written.
std::string PlainText(const std::string &html);
// The reverse for writing: &, < and > as references.
std::string EscapeMarkup(const std::string &text);

// Text (a file name, a report line) as a message may print it: characters
// that show nothing or move the text (controls, format characters such as
// U+200D, line and paragraph separators, private-use and non-characters)
// become "U+200D"; each byte of an invalid UTF-8 sequence becomes "\xEF".
// Everything else is kept as it is.
std::string ForMessage(const std::string &text);

// The text with each byte of an invalid UTF-8 sequence as U+FFFD: valid
// UTF-8 for a file that must hold it, such as an .ipuz title.
std::string ValidUtf8(const std::string &text);

} // namespace xwd::convert
