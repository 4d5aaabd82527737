#include "convert/Text.h"

#include "model/CodePage1252.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace xwd::convert {

// The model's decoder: the converter reads texts the way the game does.
char32_t NextChar(const std::string &text, std::size_t &i) { return DecodeUtf8(text, i); }

void AppendUtf8(std::string &out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::vector<char32_t> Chars(const std::string &utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();)
        out.push_back(NextChar(utf8, i));
    return out;
}

bool IsUtf8(const std::string &text) { return IsValidUtf8(text); }

char32_t UpperLetter(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    switch (c) {
    case 0xFF: return 0x178;  // ÿ
    case 0x161: return 0x160; // š
    case 0x153: return 0x152; // œ
    case 0x17E: return 0x17D; // ž
    default: return c;
    }
}

namespace {

// Plain forms of characters the code page lacks.
// clang-format off
const char *PlainForm(char32_t c) {
    switch (c) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2015: case 0x2043: case 0x2212:
    case 0xFE58: case 0xFE63: case 0xFF0D:
        return "-";
    case 0x2E3A: return "\x97\x97";
    case 0x2E3B: return "\x97\x97\x97";
    case 0x201B: case 0x2032: case 0x2035: case 0x275B: case 0x275C: case 0xFF07:
        return "'";
    case 0x201F: case 0x2033: case 0x2036: case 0x275D: case 0x275E: case 0x301D:
    case 0x301E: case 0x301F: case 0xFF02:
        return "\"";
    case 0x2034: return "'''";
    case 0x2024: return ".";
    case 0x2025: return "..";
    case 0x22EF: return "\x85";
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A: case 0x202F:
    case 0x205F: case 0x3000:
        return " ";
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
        return "";
    case 0x2044: case 0x2215: return "/";
    case 0x2217: return "*";
    case 0x2263: case 0x2261: return "=";
    default: return nullptr;
    }
}
// clang-format on

std::string Quoted(char32_t c) {
    std::string s = "\"";
    AppendUtf8(s, c);
    return s + "\"";
}

void AddChange(std::vector<std::string> &changes, const std::string &phrase) {
    if (std::find(changes.begin(), changes.end(), phrase) == changes.end())
        changes.push_back(phrase);
}

} // namespace

RecordText ToRecordText(const std::string &utf8) {
    RecordText out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextChar(utf8, i);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            out.bytes += ' ';
            AddChange(out.changes, "control characters written as spaces");
            continue;
        }
        if (const auto b = UnicodeToByte(c)) {
            out.bytes += static_cast<char>(*b);
            continue;
        }
        if (const char *plain = PlainForm(c)) {
            out.bytes += plain;
            std::string shown;
            for (std::size_t k = 0; plain[k]; ++k)
                AppendUtf8(shown, ByteToUnicode(static_cast<std::uint8_t>(plain[k])));
            AddChange(out.changes,
                      Quoted(c) + (*plain ? " written as \"" + shown + "\"" : " removed"));
            continue;
        }
        out.bytes += '?';
        AddChange(out.changes, (c == 0xFFFD ? std::string("an undecodable byte") : Quoted(c)) +
                                   " replaced by \"?\"");
    }
    return out;
}

std::string ShortenText(const std::string &bytes, std::size_t limit) {
    if (bytes.size() <= limit)
        return bytes;
    const std::size_t room = limit >= 3 ? limit - 3 : 0;
    std::size_t cut = bytes.rfind(' ', room);
    if (cut == std::string::npos || cut == 0)
        cut = room;
    std::string head = bytes.substr(0, cut);
    while (!head.empty() &&
           (head.back() == ' ' || head.back() == ',' || head.back() == ';' || head.back() == ':'))
        head.pop_back();
    return head + "...";
}

namespace {

struct Entity {
    const char *name;
    char32_t c;
};

// The named references that occur in clue text; others are kept as written.
// clang-format off
constexpr Entity kEntities[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
    {"nbsp", 0xA0}, {"iexcl", 0xA1}, {"cent", 0xA2}, {"pound", 0xA3}, {"curren", 0xA4},
    {"yen", 0xA5}, {"brvbar", 0xA6}, {"sect", 0xA7}, {"uml", 0xA8}, {"copy", 0xA9},
    {"ordf", 0xAA}, {"laquo", 0xAB}, {"not", 0xAC}, {"shy", 0xAD}, {"reg", 0xAE},
    {"macr", 0xAF}, {"deg", 0xB0}, {"plusmn", 0xB1}, {"sup2", 0xB2}, {"sup3", 0xB3},
    {"acute", 0xB4}, {"micro", 0xB5}, {"para", 0xB6}, {"middot", 0xB7}, {"cedil", 0xB8},
    {"sup1", 0xB9}, {"ordm", 0xBA}, {"raquo", 0xBB}, {"frac14", 0xBC}, {"frac12", 0xBD},
    {"frac34", 0xBE}, {"iquest", 0xBF}, {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2},
    {"Atilde", 0xC3}, {"Auml", 0xC4}, {"Aring", 0xC5}, {"AElig", 0xC6}, {"Ccedil", 0xC7},
    {"Egrave", 0xC8}, {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB}, {"Igrave", 0xCC},
    {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Iuml", 0xCF}, {"ETH", 0xD0}, {"Ntilde", 0xD1},
    {"Ograve", 0xD2}, {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Otilde", 0xD5}, {"Ouml", 0xD6},
    {"times", 0xD7}, {"Oslash", 0xD8}, {"Ugrave", 0xD9}, {"Uacute", 0xDA}, {"Ucirc", 0xDB},
    {"Uuml", 0xDC}, {"Yacute", 0xDD}, {"THORN", 0xDE}, {"szlig", 0xDF}, {"agrave", 0xE0},
    {"aacute", 0xE1}, {"acirc", 0xE2}, {"atilde", 0xE3}, {"auml", 0xE4}, {"aring", 0xE5},
    {"aelig", 0xE6}, {"ccedil", 0xE7}, {"egrave", 0xE8}, {"eacute", 0xE9}, {"ecirc", 0xEA},
    {"euml", 0xEB}, {"igrave", 0xEC}, {"iacute", 0xED}, {"icirc", 0xEE}, {"iuml", 0xEF},
    {"eth", 0xF0}, {"ntilde", 0xF1}, {"ograve", 0xF2}, {"oacute", 0xF3}, {"ocirc", 0xF4},
    {"otilde", 0xF5}, {"ouml", 0xF6}, {"divide", 0xF7}, {"oslash", 0xF8}, {"ugrave", 0xF9},
    {"uacute", 0xFA}, {"ucirc", 0xFB}, {"uuml", 0xFC}, {"yacute", 0xFD}, {"thorn", 0xFE},
    {"yuml", 0xFF}, {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161},
    {"Yuml", 0x178}, {"fnof", 0x192}, {"circ", 0x2C6}, {"tilde", 0x2DC}, {"ndash", 0x2013},
    {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
    {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"dagger", 0x2020},
    {"Dagger", 0x2021}, {"bull", 0x2022}, {"hellip", 0x2026}, {"permil", 0x2030},
    {"prime", 0x2032}, {"Prime", 0x2033}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A},
    {"euro", 0x20AC}, {"trade", 0x2122}, {"minus", 0x2212}, {"hyphen", 0x2010},
    {"thinsp", 0x2009}, {"ensp", 0x2002}, {"emsp", 0x2003},
};
// clang-format on

// Decodes the reference starting at html[i] ('&'); on success appends the
// character, advances i past the ';' and returns true.
bool DecodeReference(const std::string &html, std::size_t &i, std::string &out) {
    const std::size_t semi = html.find(';', i + 1);
    if (semi == std::string::npos || semi - i > 12 || semi == i + 1)
        return false;
    const std::string name = html.substr(i + 1, semi - i - 1);
    char32_t c = 0;
    if (name[0] == '#') {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const char *first = name.data() + (hex ? 2 : 1);
        const char *last = name.data() + name.size();
        std::uint32_t v = 0;
        const auto r = std::from_chars(first, last, v, hex ? 16 : 10);
        if (first == last || r.ec != std::errc() || r.ptr != last || v == 0 || v > 0x10FFFF ||
            (v >= 0xD800 && v <= 0xDFFF))
            return false;
        c = v;
    } else {
        const auto *hit = std::find_if(std::begin(kEntities), std::end(kEntities),
                                       [&](const Entity &e) { return name == e.name; });
        if (hit == std::end(kEntities))
            return false;
        c = hit->c;
    }
    AppendUtf8(out, c);
    i = semi + 1;
    return true;
}

} // namespace

std::string PlainText(const std::string &html) {
    std::string decoded;
    for (std::size_t i = 0; i < html.size();) {
        const char ch = html[i];
        if (ch == '<') {
            // A tag starts with a letter, '/' or '!'; a lone '<' is text.
            const bool tag =
                i + 1 < html.size() && (std::isalpha(static_cast<unsigned char>(html[i + 1])) ||
                                        html[i + 1] == '/' || html[i + 1] == '!');
            const std::size_t close = tag ? html.find('>', i) : std::string::npos;
            if (close != std::string::npos) {
                const std::string name =
                    html.substr(i + 1, std::min<std::size_t>(3, close - i - 1));
                // A line break separates words.
                if (name.size() >= 2 && (name[0] == 'b' || name[0] == 'B') &&
                    (name[1] == 'r' || name[1] == 'R'))
                    decoded += ' ';
                i = close + 1;
                continue;
            }
        }
        if (ch == '&' && DecodeReference(html, i, decoded))
            continue;
        decoded += ch;
        ++i;
    }
    return decoded;
}

std::string EscapeMarkup(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += ch;
        }
    }
    return out;
}

namespace {

// Characters a terminal shows as nothing, or that move or reorder the text.
bool Invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x34F || c == 0x61C ||
           c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 ||
           (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xFDD0 && c <= 0xFDEF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFFB) || (c & 0xFFFE) == 0xFFFE ||
           (c >= 0x1D173 && c <= 0x1D17A) || c >= 0xE0000;
}

// Decodes one character at text[i]; false (i unchanged) for a byte that
// starts no valid sequence.
bool NextValid(const std::string &text, std::size_t &i, char32_t &c) {
    std::size_t at = i;
    c = NextChar(text, at);
    if (c == 0xFFFD && text.compare(i, 3, "\xEF\xBF\xBD") != 0)
        return false;
    i = at;
    return true;
}

} // namespace

std::string ForMessage(const std::string &text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        char32_t c = 0;
        if (!NextValid(text, i, c)) {
            const auto b = static_cast<unsigned char>(text[i++]);
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else if (Invisible(c)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
            out += buf;
        } else {
            out.append(text, at, i - at);
        }
    }
    return out;
}

std::string ValidUtf8(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        char32_t c = 0;
        if (NextValid(text, i, c))
            out.append(text, at, i - at);
        else {
            AppendUtf8(out, 0xFFFD);
            ++i;
        }
    }
    return out;
}

} // namespace xwd::convert
