#include "convert/Json.h"

#include "convert/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace xwd::json {

const Value *Value::Find(std::string_view key) const {
    for (const Member &m : members)
        if (m.name == key)
            return &m.value;
    return nullptr;
}

namespace {

constexpr int kMaxDepth = 200;

class Parser {
public:
    explicit Parser(const std::string &text) : text_(text) {}

    Value Document() {
        if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0)
            pos_ = 3;
        SkipSpace();
        if (AtEnd())
            Fail("the file is empty");
        Value v = ParseValue(0);
        SkipSpace();
        if (!AtEnd())
            Fail("unexpected text after the end of the document");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string &what) const { throw ParseError(line_, what); }

    // The first member, in file order, whose name an earlier one has, fails.
    // Sorting keeps this at n log n for objects of any size.
    static void CheckNamesUnique(const std::vector<Member> &members,
                                 const std::vector<int> &lines) {
        std::vector<std::size_t> order(members.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return members[a].name < members[b].name;
        });
        std::size_t first = members.size();
        for (std::size_t k = 1; k < order.size(); ++k)
            if (members[order[k]].name == members[order[k - 1]].name)
                first = std::min(first, order[k]);
        if (first < members.size())
            throw ParseError(lines[first],
                             "the member \"" + members[first].name + "\" appears twice");
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++pos_;
        }
    }

    void Expect(char c, const char *what) {
        SkipSpace();
        if (AtEnd() || Peek() != c)
            Fail(std::string("expected ") + what);
        ++pos_;
    }

    Value ParseValue(int depth) {
        if (depth > kMaxDepth)
            Fail("nesting too deep");
        SkipSpace();
        if (AtEnd())
            Fail("unexpected end of the file");
        Value v;
        v.line = line_;
        const char c = Peek();
        if (c == '{') {
            v.type = Value::Type::Object;
            ++pos_;
            SkipSpace();
            if (!AtEnd() && Peek() == '}') {
                ++pos_;
                return v;
            }
            std::vector<int> nameLines;
            for (;;) {
                SkipSpace();
                if (AtEnd() || Peek() != '"')
                    Fail("expected a member name in quotes");
                nameLines.push_back(line_);
                std::string key = ParseString();
                Expect(':', "':' after a member name");
                Value member = ParseValue(depth + 1);
                v.members.push_back(Member{std::move(key), std::move(member)});
                SkipSpace();
                if (AtEnd())
                    Fail("unexpected end of the file inside an object");
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (Peek() == '}') {
                    ++pos_;
                    CheckNamesUnique(v.members, nameLines);
                    return v;
                }
                Fail("expected ',' or '}' after a member");
            }
        }
        if (c == '[') {
            v.type = Value::Type::Array;
            ++pos_;
            SkipSpace();
            if (!AtEnd() && Peek() == ']') {
                ++pos_;
                return v;
            }
            for (;;) {
                v.items.push_back(ParseValue(depth + 1));
                SkipSpace();
                if (AtEnd())
                    Fail("unexpected end of the file inside an array");
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (Peek() == ']') {
                    ++pos_;
                    return v;
                }
                Fail("expected ',' or ']' after an array element");
            }
        }
        if (c == '"') {
            v.type = Value::Type::String;
            v.text = ParseString();
            return v;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            ParseNumber(v);
            return v;
        }
        if (Word("true")) {
            v.type = Value::Type::Bool;
            v.boolean = true;
            return v;
        }
        if (Word("false")) {
            v.type = Value::Type::Bool;
            return v;
        }
        if (Word("null"))
            return v;
        Fail("unexpected character '" + std::string(1, c) + "'");
    }

    bool Word(std::string_view w) {
        if (text_.compare(pos_, w.size(), w) != 0)
            return false;
        pos_ += w.size();
        return true;
    }

    unsigned Hex4() {
        if (text_.size() - pos_ < 4)
            Fail("incomplete \\u escape");
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = text_[pos_++];
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<unsigned>(h - 'A' + 10);
            else
                Fail("bad hexadecimal digit in a \\u escape");
        }
        return v;
    }

    std::string ParseString() {
        ++pos_; // the opening quote
        std::string out;
        for (;;) {
            if (AtEnd())
                Fail("the file ends inside a string");
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c < 0x20)
                Fail(c == '\n' ? "a string runs past the end of its line"
                               : "a control character inside a string");
            if (c == '\\') {
                ++pos_;
                if (AtEnd())
                    Fail("the file ends inside a string");
                const char e = text_[pos_++];
                switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t u = Hex4();
                    if (u >= 0xD800 && u <= 0xDBFF) {
                        if (!Word("\\u"))
                            Fail("a \\u escape of a lone surrogate");
                        const unsigned lo = Hex4();
                        if (lo < 0xDC00 || lo > 0xDFFF)
                            Fail("a \\u escape of a lone surrogate");
                        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (u >= 0xDC00 && u <= 0xDFFF) {
                        Fail("a \\u escape of a lone surrogate");
                    }
                    convert::AppendUtf8(out, u);
                    break;
                }
                default: Fail("unknown escape \\" + std::string(1, e));
                }
                continue;
            }
            if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
                continue;
            }
            const std::size_t at = pos_;
            const char32_t u = convert::NextChar(text_, pos_);
            if (u == 0xFFFD && text_.compare(at, 3, "\xEF\xBF\xBD") != 0)
                Fail("a string that is not valid UTF-8");
            out.append(text_, at, pos_ - at);
        }
    }

    void ParseNumber(Value &v) {
        const std::size_t start = pos_;
        bool plain = true;
        if (Peek() == '-')
            ++pos_;
        if (AtEnd() || !(Peek() >= '0' && Peek() <= '9'))
            Fail("a number without digits");
        if (Peek() == '0') {
            ++pos_;
        } else {
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
                ++pos_;
        }
        if (!AtEnd() && Peek() == '.') {
            plain = false;
            ++pos_;
            if (AtEnd() || !(Peek() >= '0' && Peek() <= '9'))
                Fail("a number without digits after its decimal point");
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
                ++pos_;
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            plain = false;
            ++pos_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
                ++pos_;
            if (AtEnd() || !(Peek() >= '0' && Peek() <= '9'))
                Fail("a number without digits in its exponent");
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
                ++pos_;
        }
        const char *first = text_.data() + start;
        const char *last = text_.data() + pos_;
        v.type = Value::Type::Number;
        // from_chars does not depend on the C locale's decimal point.
        const auto r = std::from_chars(first, last, v.number);
        if (r.ec == std::errc::result_out_of_range)
            v.number = (*first == '-' ? -HUGE_VAL : HUGE_VAL);
        if (plain) {
            long long n = 0;
            const auto ri = std::from_chars(first, last, n);
            if (ri.ec == std::errc() && ri.ptr == last) {
                v.integral = true;
                v.integer = n;
            }
        }
    }

    const std::string &text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

Value Parse(const std::string &text) { return Parser(text).Document(); }

std::string Quote(const std::string &text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

} // namespace xwd::json
