#include "model/CodePage1252.h"

namespace xwd {

namespace {

// Bytes 128..159. The five bytes without a character keep their C1 control.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

char32_t DecodeUtf8(const std::string &text, std::size_t &i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

char32_t ByteToUnicode(std::uint8_t b) {
    if (b >= 128 && b <= 159)
        return kHigh[b - 128];
    return b;
}

std::optional<std::uint8_t> UnicodeToByte(char32_t c) {
    if (c < 128 || (c >= 160 && c <= 255))
        return static_cast<std::uint8_t>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return static_cast<std::uint8_t>(128 + i);
    return std::nullopt;
}

std::string BytesToUtf8(const std::string &bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes)
        AppendUtf8(out, ByteToUnicode(static_cast<std::uint8_t>(ch)));
    return out;
}

std::string Utf8ToBytes(const std::string &utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = UnicodeToByte(DecodeUtf8(utf8, i));
        out += b ? static_cast<char>(*b) : '?';
    }
    return out;
}

bool IsValidUtf8(const std::string &text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        if (DecodeUtf8(text, i) == 0xFFFD && !(text.compare(at, 3, "\xEF\xBF\xBD") == 0))
            return false;
    }
    return true;
}

} // namespace xwd
