#pragma once
// A small strict JSON reader (RFC 8259) and the quoting the writer needs.
// No comments, no trailing commas, no duplicate member names; strings must be
// well-formed UTF-8. Nesting deeper than 200 levels is refused, so hostile
// input cannot exhaust the stack.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xwd::json {

class ParseError : public std::runtime_error {
public:
    ParseError(int line, const std::string &what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

struct Member;

struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;       // a number written without fraction or exponent that fits
    long long integer = 0;       // its value when integral
    std::string text;            // String: UTF-8
    std::vector<Value> items;    // Array
    std::vector<Member> members; // Object, in file order
    int line = 0;                // where the value starts

    bool IsNull() const { return type == Type::Null; }
    bool IsString() const { return type == Type::String; }
    bool IsNumber() const { return type == Type::Number; }
    bool IsArray() const { return type == Type::Array; }
    bool IsObject() const { return type == Type::Object; }
    // The member named key of an object, or nullptr.
    const Value *Find(std::string_view key) const;
};

struct Member {
    std::string name;
    Value value;
};

// Parses a whole document (a UTF-8 byte order mark at the start is allowed).
// Throws ParseError naming the line of the fault.
Value Parse(const std::string &text);

// text as a JSON string literal, quotes included; non-ASCII is kept as UTF-8.
std::string Quote(const std::string &text);

} // namespace xwd::json
