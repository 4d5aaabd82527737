#pragma once
// The one table between the bytes of a puzzle's texts (Windows-1252) and
// Unicode. Bytes 128..159 are the code page's own characters (138 is U+0160,
// 140 U+0152, 159 U+0178); the five bytes the code page leaves undefined
// (129, 141, 143, 144, 157) map to the C1 controls of the same value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace xwd {

char32_t ByteToUnicode(std::uint8_t b);
// The byte of a character, or nothing when the code page has none.
std::optional<std::uint8_t> UnicodeToByte(char32_t c);

// Whole texts: bytes to UTF-8, and UTF-8 to bytes (characters without a byte
// become '?').
std::string BytesToUtf8(const std::string &bytes);
std::string Utf8ToBytes(const std::string &utf8);
// Decodes one character at text[i] (i < text.size()), advancing i past it;
// an ill-formed sequence (overlong, surrogate, truncated, stray continuation)
// decodes its first byte as U+FFFD and advances i by one.
char32_t DecodeUtf8(const std::string &text, std::size_t &i);
// True when the text is well-formed UTF-8 (plain ASCII included).
bool IsValidUtf8(const std::string &text);

} // namespace xwd
