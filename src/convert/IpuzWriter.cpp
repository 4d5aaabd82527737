#include "convert/IpuzWriter.h"

#include "convert/Json.h"
#include "convert/Text.h"

namespace xwd::convert {

namespace {

std::string Text(const std::string &s) { return json::Quote(EscapeMarkup(s)); }

template <typename F> void Board(std::string &out, const char *key, const Crossword &cw, F square) {
    out += "\"" + std::string(key) + "\": [\n";
    for (int r = 1; r <= cw.height; ++r) {
        out += "  [";
        for (int c = 1; c <= cw.width; ++c)
            out += (c > 1 ? ", " : "") + square(cw.At(c, r));
        out += r < cw.height ? "],\n" : "]\n";
    }
    out += "],\n";
}

} // namespace

std::string WriteIpuz(const Crossword &cw) {
    std::string out = "{\n";
    out += "\"version\": \"http://ipuz.org/v2\",\n";
    out += "\"kind\": [\"http://ipuz.org/crossword#1\"],\n";
    if (!cw.title.empty())
        out += "\"title\": " + Text(cw.title) + ",\n";
    if (!cw.author.empty())
        out += "\"author\": " + Text(cw.author) + ",\n";
    if (!cw.copyright.empty())
        out += "\"copyright\": " + Text(cw.copyright) + ",\n";
    if (!cw.notes.empty())
        out += "\"notes\": " + Text(cw.notes) + ",\n";
    out += "\"empty\": \"0\",\n\"block\": \"#\",\n";
    out += "\"dimensions\": {\"width\": " + std::to_string(cw.width) +
           ", \"height\": " + std::to_string(cw.height) + "},\n";
    Board(out, "puzzle", cw, [](const Cell &c) -> std::string {
        if (c.omitted)
            return "null";
        if (c.block)
            return "\"#\"";
        return std::to_string(c.number);
    });
    Board(out, "solution", cw, [](const Cell &c) -> std::string {
        if (c.omitted)
            return "null";
        if (c.block)
            return "\"#\"";
        return c.solution.empty() ? "null" : json::Quote(c.solution);
    });
    Board(out, "saved", cw, [](const Cell &c) -> std::string {
        if (c.omitted)
            return "null";
        if (c.block)
            return "\"#\"";
        return c.entry.empty() ? "\"0\"" : json::Quote(c.entry);
    });
    out += "\"clues\": {\n";
    for (Direction dir : {Across, Down}) {
        out += dir == Across ? "  \"Across\": [" : "  \"Down\": [";
        bool first = true;
        for (const Clue &clue : cw.clues) {
            if (clue.dir != dir)
                continue;
            out += first ? "\n" : ",\n";
            out += "    [" + std::to_string(clue.number) + ", " + Text(clue.text) + "]";
            first = false;
        }
        out += dir == Across ? "\n  ],\n" : "\n  ]\n";
    }
    out += "}\n}\n";
    return out;
}

} // namespace xwd::convert
