#pragma once
// The project's own test puzzles: the files in tests/data/, each made here
// by the fixture writer (MakePuz, MakeIpuz) from its content, and what a
// converter must make of it. tests/data/make_test_data writes the files; a
// test checks that the committed files are still what the writer makes.
#include "PuzFileSupport.h"

#include "model/CodePage1252.h"
#include "model/PuzzleRecord.h"
#include "model/WordRules.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace converttest {

// A square that starts a word, numbered in reading order.
struct WordStart {
    int number, row, col; // from 1
    bool across, down;
};

// The word starts of a drawing: '#' a block, '.' an omitted square, any
// other byte a letter ("[WORD]" is one rebus square).
inline std::vector<std::string> Squares(const std::string &row) {
    std::vector<std::string> squares;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '[') {
            const std::size_t close = row.find(']', i);
            squares.push_back(row.substr(i + 1, close - i - 1));
            i = close;
        } else {
            squares.push_back(row.substr(i, 1));
        }
    }
    return squares;
}

inline std::vector<WordStart> WordStarts(const std::vector<std::string> &rows) {
    std::vector<std::vector<std::string>> grid;
    for (const std::string &r : rows)
        grid.push_back(Squares(r));
    auto open = [&](int c, int r) {
        return r >= 0 && c >= 0 && r < static_cast<int>(grid.size()) &&
               c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()) &&
               grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != "#" &&
               grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != ".";
    };
    std::vector<WordStart> starts;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c) {
            if (!open(c, r))
                continue;
            const bool across = !open(c - 1, r) && open(c + 1, r);
            const bool down = !open(c, r - 1) && open(c, r + 1);
            if (across || down)
                starts.push_back({static_cast<int>(starts.size()) + 1, r + 1, c + 1, across, down});
        }
    return starts;
}

// (number, down) of each word in the clue order of both formats' files and
// of the puzzle file's list: by number, Across first.
inline std::vector<std::pair<int, bool>> WordOrder(const std::vector<std::string> &rows) {
    std::vector<std::pair<int, bool>> order;
    for (const WordStart &s : WordStarts(rows)) {
        if (s.across)
            order.emplace_back(s.number, false);
        if (s.down)
            order.emplace_back(s.number, true);
    }
    return order;
}

// A puzzle as a test file holds it.
struct TestContent {
    std::vector<std::string> rows;  // as for WordStarts
    std::vector<std::string> clues; // UTF-8 as a reader shows them, in WordOrder
    std::string title, author, copyright, notes;
    std::vector<std::tuple<char, int, int>> entries; // the player's letter, row, column
};

// An .ipuz (v2 crossword) of the content. Its fourth line is the title's;
// `clues` as written (markup kept), in WordOrder; as objects
// {"number", "clue"} or as [number, "clue"] pairs.
inline std::string MakeIpuz(const TestContent &c, const std::vector<std::string> &clues,
                            bool clueObjects) {
    auto quoted = [](const std::string &s) {
        std::string out = "\"";
        for (char ch : s)
            out += ch == '"' || ch == '\\' ? std::string{'\\', ch} : std::string(1, ch);
        return out + "\"";
    };
    std::map<std::pair<int, int>, int> numbers;
    for (const WordStart &s : WordStarts(c.rows))
        numbers[{s.row, s.col}] = s.number;
    std::string puzzle, solution, saved;
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        const std::vector<std::string> squares = Squares(c.rows[r]);
        std::string p, s, v;
        for (std::size_t col = 0; col < squares.size(); ++col) {
            const std::string sep = col ? ", " : "";
            const std::string &q = squares[col];
            if (q == "#" || q == ".") {
                const std::string mark = q == "#" ? "\"#\"" : "null";
                p += sep + mark;
                s += sep + mark;
                v += sep + mark;
                continue;
            }
            const auto n = numbers.find({static_cast<int>(r) + 1, static_cast<int>(col) + 1});
            p += sep + (n == numbers.end() ? "0" : std::to_string(n->second));
            s += sep + quoted(q);
            std::string entry = "0";
            for (const auto &[letter, er, ec] : c.entries)
                if (er == static_cast<int>(r) + 1 && ec == static_cast<int>(col) + 1)
                    entry = std::string(1, letter);
            v += sep + quoted(entry);
        }
        const std::string end = r + 1 < c.rows.size() ? "],\n" : "]\n";
        puzzle += "  [" + p + end;
        solution += "  [" + s + end;
        saved += "  [" + v + end;
    }
    std::string across, down;
    const std::vector<std::pair<int, bool>> order = WordOrder(c.rows);
    for (std::size_t k = 0; k < order.size() && k < clues.size(); ++k) {
        std::string &list = order[k].second ? down : across;
        const std::string n = std::to_string(order[k].first);
        list += std::string(list.empty() ? "\n" : ",\n") + "    " +
                (clueObjects ? "{\"number\": " + n + ", \"clue\": " + quoted(clues[k]) + "}"
                             : "[" + n + ", " + quoted(clues[k]) + "]");
    }
    std::string out = "{\n\"version\": \"http://ipuz.org/v2\",\n"
                      "\"kind\": [\"http://ipuz.org/crossword#1\"],\n";
    out += "\"title\": " + quoted(c.title) + ",\n";
    out += "\"author\": " + quoted(c.author) + ",\n";
    if (!c.copyright.empty())
        out += "\"copyright\": " + quoted(c.copyright) + ",\n";
    if (!c.notes.empty())
        out += "\"notes\": " + quoted(c.notes) + ",\n";
    out += "\"empty\": \"0\",\n\"block\": \"#\",\n";
    out += "\"dimensions\": {\"width\": " + std::to_string(Squares(c.rows[0]).size()) +
           ", \"height\": " + std::to_string(c.rows.size()) + "},\n";
    out += "\"puzzle\": [\n" + puzzle + "],\n\"solution\": [\n" + solution + "],\n";
    if (!c.entries.empty())
        out += "\"saved\": [\n" + saved + "],\n";
    out +=
        "\"clues\": {\n  \"Across\": [" + across + "\n  ],\n  \"Down\": [" + down + "\n  ]\n}\n}\n";
    return out;
}

// A .puz of the content: strings in Windows-1252 for version 1.3, UTF-8 for
// 2.0; rebus squares as the sections GRBS and RTBL; `circled` squares (row,
// column) as GEXT.
inline PuzContent PuzOf(const TestContent &c, const std::string &version = "1.3",
                        const std::vector<std::pair<int, int>> &circled = {}) {
    auto raw = [&](const std::string &utf8) {
        return version == "1.3" ? xwd::Utf8ToBytes(utf8) : utf8;
    };
    PuzContent p;
    p.version = version;
    std::string rebusGrid, table;
    std::vector<std::string> rebus;
    for (const std::string &row : c.rows) {
        std::string letters;
        for (const std::string &q : Squares(row)) {
            letters += q[0];
            std::size_t key = 0;
            if (q.size() > 1) {
                rebus.push_back(q);
                key = rebus.size();
                // Appended piece by piece: "literal" + std::string is a false
                // -Wrestrict alarm of GCC 12 under _FORTIFY_SOURCE.
                if (key - 1 < 10)
                    table += ' ';
                table += std::to_string(key - 1) + ":" + q + ";";
            }
            rebusGrid += static_cast<char>(key);
        }
        p.rows.push_back(letters);
    }
    const std::size_t width = p.rows.empty() ? 0 : p.rows[0].size();
    if (!c.entries.empty()) {
        for (const std::string &row : p.rows) {
            std::string fill;
            for (char q : row)
                fill += q == '#' ? '.' : '-';
            p.fill.push_back(fill);
        }
        for (const auto &[letter, r, col] : c.entries)
            p.fill[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)] = letter;
    }
    for (const std::string &clue : c.clues)
        p.clues.push_back(raw(clue));
    p.title = raw(c.title);
    p.author = raw(c.author);
    p.copyright = raw(c.copyright);
    p.notes = raw(c.notes);
    if (!rebus.empty())
        p.sections = {{"GRBS", rebusGrid}, {"RTBL", table}};
    if (!circled.empty()) {
        std::string gext(rebusGrid.size(), '\0');
        for (const auto &[r, col] : circled)
            gext[static_cast<std::size_t>(r - 1) * width + static_cast<std::size_t>(col - 1)] =
                '\x80';
        p.sections.emplace_back("LTIM", "95,1");
        p.sections.emplace_back("GEXT", gext);
    }
    return p;
}

// ---- The puzzles --------------------------------------------------------

// A 5 by 5 with Windows-1252 characters in its clues (curly quotes, é, ©).
inline TestContent Mini() {
    TestContent c;
    c.rows = {"#STY#", "SPOUT", "OUNCE", "BRAKE", "#SLY#"};
    c.clues = {"Where a pig lives",           "Riders\u2019 heel prods",
               "Like music written in a key", "\u201cGross!\u201d in a child\u2019s \"words\"",
               "Kettle\u2019s outlet",        "Weep loudly",
               "Golfer\u2019s peg",           "Sixteenth of a pound",
               "Stop pedal in a coup\u00e9",  "Crafty & cunning"};
    c.title = "Own Mini";
    c.author = "Ren\u00e9e Setter";
    c.copyright = "\u00a9 2026 Wordlatch";
    c.notes = "Made by the project's fixture writer.";
    c.entries = {{'S', 2, 1}, {'P', 2, 2}, {'A', 3, 5}}; // the last one wrong (E)
    return c;
}

// The same grid in a .puz of version 2.0: UTF-8, with characters outside
// Windows-1252 (α, Ω, ☃, ☕) and inside it (é, —, …).
inline TestContent Unicode() {
    TestContent c = Mini();
    c.clues[0] = "Pig\u2019s place \u2014 muddy\u2026";
    c.clues[3] = "From \u03b1 to \u03a9, gross";
    c.clues[7] = "A \u2603 melts, a pound\u2019s sixteenth";
    c.title = "Caf\u00e9 \u2615";
    c.author = "Zo\u00eb Setter";
    c.entries.clear();
    return c;
}

// Clues of 95, 60 and 61 characters at 1 Across, 4 Across and 6 Across.
inline TestContent LongClues() {
    TestContent c = Mini();
    c.entries.clear();
    c.title = "Long Clues";
    c.clues[0] = "A small muddy enclosure where farmers keep their pigs, often behind "
                 "the barn on an old farm";
    c.clues[4] = "The part of a kettle or teapot that the hot water pours from";
    c.clues[7] = "A small weight: one sixteenth part of a pound, or near 28 grams";
    return c;
}

// Two rebus squares, two circles and a timer.
inline TestContent Rebus() {
    TestContent c;
    c.rows = {"[STAR]EW", "EAR", "AT[HEART]"};
    c.clues = {"Rebus stew", "Rebus sea", "Consume", "Crow's call", "Hearing organ", "Ate a rebus"};
    c.title = "Rebus Squares";
    c.author = "Ann Setter";
    return c;
}

// Wider than high: five by four.
inline TestContent Wide() {
    TestContent c;
    c.rows = {"SPOUT", "OUNCE", "BRAKE", "#SLY#"};
    c.clues = {"Kettle part", "Cry hard", "Boot prods", "Tonal",  "Icky",
               "Golf peg",    "Weight",   "Stop pedal", "Cunning"};
    c.author = "Ann Setter";
    return c;
}

// The same puzzle as Mini in .ipuz: markup and references in the clues, the
// top left square omitted (null) in place of a block, saved entries.
inline TestContent MiniIpuz() {
    TestContent c = Mini();
    c.rows[0][0] = '.';
    return c;
}
inline std::vector<std::string> MiniIpuzClues() {
    std::vector<std::string> clues = Mini().clues;
    clues[2] = "Like <i>music</i> written in a key";
    clues[3] = "\u201cGross!\u201d in a child\u2019s &quot;words&quot;";
    clues[9] = "Crafty &amp; cunning";
    return clues;
}

constexpr int kTestLockKey = 7844;

// The preamble of a .puz that came wrapped: the header sits 96 bytes in.
inline std::string Preamble() {
    std::string p = "Content-Type: application/octet-stream\r\n\r\n";
    p.resize(96, '\0');
    return p;
}

// The bundled 21 by 21 sample puzzle (its record).
inline TestContent Grand(const xwd::PuzzleRecord &rec) {
    TestContent c;
    for (int y = 1; y <= rec.Size(); ++y) {
        std::string row;
        for (int x = 1; x <= rec.Size(); ++x)
            row += rec.Sol(x, y) == xwd::BlockChar ? '#' : static_cast<char>(rec.Sol(x, y));
        c.rows.push_back(row);
    }
    for (const std::string &clue : xwd::ClueListTexts(rec))
        c.clues.push_back(xwd::BytesToUtf8(clue));
    const std::string byline = xwd::BytesToUtf8(rec.Byline.Text());
    c.author = byline.substr(0, byline.find('|'));
    c.title = "Grand";
    return c;
}

// Each file of tests/data/ and its bytes; `grand` the bundled Grand.xwd.
inline std::vector<std::pair<std::string, std::string>>
TestDataFiles(const xwd::PuzzleRecord &grand) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::string mini = MakePuz(PuzOf(Mini()));
    files.emplace_back("mini.puz", mini);
    std::string badsum = mini;
    SetU16(badsum, 0, 0x7856);
    files.emplace_back("badsum.puz", badsum);
    files.emplace_back("truncated.puz", mini.substr(0, mini.find("in a child")));
    files.emplace_back("preamble.puz", Preamble() + mini);
    PuzContent locked = PuzOf(Mini());
    locked.fill.clear();
    locked.lockKey = kTestLockKey;
    files.emplace_back("locked.puz", MakePuz(locked));
    files.emplace_back("unicode20.puz", MakePuz(PuzOf(Unicode(), "2.0")));
    files.emplace_back("longclue.puz", MakePuz(PuzOf(LongClues())));
    files.emplace_back("rebus_circles.puz", MakePuz(PuzOf(Rebus(), "1.3", {{1, 3}, {2, 2}})));
    files.emplace_back("wide.puz", MakePuz(PuzOf(Wide())));
    const std::string ipuz = MakeIpuz(MiniIpuz(), MiniIpuzClues(), false);
    files.emplace_back("mini.ipuz", ipuz);
    std::string broken = ipuz; // the comma after the title (line 4) left out
    broken.erase(broken.find("\",\n\"author\"") + 1, 1);
    files.emplace_back("broken.ipuz", broken);
    files.emplace_back("grand21.ipuz", MakeIpuz(Grand(grand), Grand(grand).clues, true));
    files.emplace_back("notcrossword.ipuz",
                       "{\n\"version\": \"http://ipuz.org/v2\",\n"
                       "\"kind\": [\"http://ipuz.org/sudoku#1\"],\n"
                       "\"title\": \"Not a Crossword\",\n"
                       "\"dimensions\": {\"width\": 4, \"height\": 4},\n"
                       "\"charset\": \"1234\",\n"
                       "\"puzzle\": [[1, 0, 0, 4], [0, 4, 1, 0], [0, 1, 4, 0], [4, 0, 0, 1]],\n"
                       "\"solution\": [[1, 2, 3, 4], [3, 4, 1, 2], [2, 1, 4, 3], [4, 3, 2, 1]]\n"
                       "}\n");
    return files;
}

} // namespace converttest
