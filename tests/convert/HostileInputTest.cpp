// Damaged and hostile input through the command: each is refused with a
// message that says what is wrong, and nothing is written (no output file,
// no temporary file left behind). Faults that lose nothing (a wrong checksum,
// bytes after the last section) are warnings and the file converts.
#include "ConvertSupport.h"

#include "ConvertCommand.h"

#include <functional>

using namespace xwd;

namespace {

using namespace converttest;

const std::vector<std::string> kMini = {"#STY#", "SPOUT", "OUNCE", "BRAKE", "#SLY#"};

std::string Puz(const std::function<void(PuzContent &)> &change = {}) {
    PuzContent content;
    content.rows = kMini;
    if (change)
        change(content);
    return MakePuz(content);
}

std::string Patched(std::string b, std::size_t at, unsigned value, int bytes = 1) {
    if (bytes == 2)
        SetU16(b, at, value);
    else
        b[at] = static_cast<char>(value);
    return b;
}

// A 23 by 23 grid of 200 words: two-letter Across words between blocks in
// every third column, and one Down word in every open column.
std::vector<std::string> TwoHundredWords() {
    std::string row;
    for (int x = 1; x <= 23; ++x)
        row += x % 3 == 0 ? '#' : 'A';
    return std::vector<std::string>(23, row);
}

// A 3 by 3 ipuz with every square open; `edit` replaces one fragment.
const std::string kIpuz = R"({
"version": "http://ipuz.org/v2",
"kind": ["http://ipuz.org/crossword#1"],
"dimensions": {"width": 3, "height": 3},
"puzzle": [[1, 2, 3], [4, 0, 0], [5, 0, 0]],
"solution": [["C", "A", "T"], ["A", "R", "E"], ["T", "E", "N"]],
"clues": {"Across": [[1, "Pet"], [4, "Exist"], [5, "Decade"]],
          "Down": [[1, "Pet"], [2, "Exist"], [3, "Decade"]]}
})";

std::string Ipuz(const std::string &from, const std::string &to) {
    std::string text = kIpuz;
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("no fragment " + from);
    return text.replace(at, from.size(), to);
}

std::string Ipuz30() {
    std::string puzzle, solution;
    for (int r = 0; r < 30; ++r) {
        std::string p, s;
        for (int c = 0; c < 30; ++c) {
            p += std::string(c ? ", " : "") +
                 (r == 0 || c == 0 ? std::to_string(r ? 30 + r : c + 1) : "0");
            s += std::string(c ? ", " : "") + "\"E\"";
        }
        puzzle += std::string(r ? ", " : "") + "[" + p + "]";
        solution += std::string(r ? ", " : "") + "[" + s + "]";
    }
    return R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
"dimensions": {"width": 30, "height": 30}, "puzzle": [)" +
           puzzle + R"(],
"solution": [)" +
           solution + R"(], "clues": {"Across": [], "Down": []}})";
}

struct Hostile {
    const char *what;
    const char *name; // input file name
    std::function<std::string()> bytes;
    const char *message;
};

TEST(ConvertHostileInput, IsRefusedWithAClearMessageAndNoOutput) {
    const std::string whole = Puz();
    const std::size_t titleAt = 0x34 + 50;
    const Hostile cases[] = {
        {"empty .puz", "in.puz", [] { return std::string(); },
         "too short for a .puz file (0 bytes"},
        {"header cut short", "in.puz", [&] { return whole.substr(0, 30); },
         "too short for a .puz file"},
        {"no signature", "in.puz", [&] { return Patched(whole, 2, 'a'); }, "not a .puz file"},
        {"cut inside the grid", "in.puz", [&] { return whole.substr(0, 0x34 + 30); },
         "the file ends inside the grid"},
        {"title without its zero", "in.puz", [&] { return whole.substr(0, titleAt + 4); },
         "ends inside the title (no terminating zero byte)"},
        {"notes without their zero", "in.puz", [&] { return whole.substr(0, whole.size() - 1); },
         "ends inside the notes"},
        {"width 0", "in.puz", [&] { return Patched(whole, 0x2C, 0); }, "a grid of 0 by 5 squares"},
        {"height 0", "in.puz", [&] { return Patched(whole, 0x2D, 0); }, "a grid of 5 by 0 squares"},
        {"width 255", "in.puz", [&] { return Patched(whole, 0x2C, 255); },
         "the file ends inside the grid (255 by 5 squares"},
        {"fewer clues than words", "in.puz", [&] { return Patched(whole, 0x2E, 9, 2); },
         "the header gives 9 clues, but the grid has 10 words"},
        {"more clues than words", "in.puz",
         [] {
             return Puz([](PuzContent &s) {
                 for (int k = 1; k <= 11; ++k)
                     s.clues.push_back("c");
             });
         },
         "the header gives 11 clues, but the grid has 10 words"},
        {"locked, no key fits", "in.puz", [&] { return Patched(whole, 0x32, 4, 2); },
         "the solution is scrambled and no key from 0000 to 9999 unlocks it"},
        {"locked 30 by 30", "in.puz",
         [] {
             return Puz([](PuzContent &s) {
                 s.rows.assign(30, std::string(30, 'E'));
                 s.lockKey = 1234;
             });
         },
         "the solution is scrambled and the grid is 30 by 30 squares; a puzzle file holds at "
         "most 23 by 23"},
        {"rebus section past the end", "in.puz",
         [] {
             const std::string b = Puz([](PuzContent &s) {
                 s.sections = {{"GRBS", std::string(25, '\0')}};
             });
             return b.substr(0, b.size() - 3);
         },
         "the section GRBS runs past the end of the file"},
        {"rebus section of the wrong size", "in.puz",
         [] { return Puz([](PuzContent &s) {
                  s.sections = {{"GRBS", std::string(3, '\0')}};
              }); },
         "the section GRBS has 3 bytes; the grid has 25 squares"},
        {"30 by 30 .puz", "in.puz",
         [] { return Puz([](PuzContent &s) { s.rows.assign(30, std::string(30, 'E')); }); },
         "the grid is 30 by 30 squares; a puzzle file holds at most 23 by 23"},
        {"200 words", "in.puz",
         [] { return Puz([](PuzContent &s) { s.rows = TwoHundredWords(); }); },
         "the grid has 200 words; a puzzle file holds at most 179"},
        {"no words", "in.puz", [] { return Puz([](PuzContent &s) {
                                        s.rows = {"A#", "#B"};
                                    }); },
         "the grid has no words"},
        {"a digit as a solution letter", "in.puz",
         [] { return Puz([](PuzContent &s) { s.rows[1][2] = '7'; }); },
         "no letter set of the game holds the solution letter \"7\""},
        {"the block code as a solution letter", "in.puz",
         [] { return Puz([](PuzContent &s) { s.rows[1][2] = '\xDB'; }); },
         "\"Û\" at row 2 column 3 (its code marks a block square)"},

        {"empty .ipuz", "in.ipuz", [] { return std::string(); }, "the file is empty"},
        {"JSON array", "in.ipuz", [] { return std::string("[1, 2, 3]"); },
         "its JSON is not an object"},
        {"JSON string", "in.ipuz", [] { return std::string("\"crossword\""); },
         "its JSON is not an object"},
        {"trailing comma", "in.ipuz", [] { return Ipuz("\"Decade\"]]}", "\"Decade\"],]}"); },
         "not valid JSON: line 8: "},
        {"text after the document", "in.ipuz", [] { return kIpuz + "}"; },
         "line 9: unexpected text after the end"},
        {"no version", "in.ipuz", [] { return Ipuz("\"version\": \"http://ipuz.org/v2\",", ""); },
         "the field \"version\" is missing"},
        {"no kind", "in.ipuz",
         [] { return Ipuz("\"kind\": [\"http://ipuz.org/crossword#1\"],", ""); },
         "the field \"kind\" is missing"},
        {"another kind", "in.ipuz", [] { return Ipuz("crossword#1", "acrostic#1"); },
         "not a crossword (its kind is http://ipuz.org/acrostic#1)"},
        {"no dimensions", "in.ipuz",
         [] { return Ipuz("\"dimensions\": {\"width\": 3, \"height\": 3},", ""); },
         "the field \"dimensions\" is missing"},
        {"no height", "in.ipuz", [] { return Ipuz(", \"height\": 3", ""); },
         "the field \"height\" is missing"},
        {"width 0", "in.ipuz", [] { return Ipuz("\"width\": 3", "\"width\": 0"); },
         "a width that is not a whole number from 1 to 1000"},
        {"no puzzle", "in.ipuz",
         [] { return Ipuz("\"puzzle\": [[1, 2, 3], [4, 0, 0], [5, 0, 0]],", ""); },
         "the field \"puzzle\" is missing"},
        {"no solution", "in.ipuz", [] { return Ipuz("\"solution\"", "\"answers\""); },
         "the field \"solution\" is missing"},
        {"no clues", "in.ipuz", [] { return Ipuz("\"clues\"", "\"hints\""); },
         "the field \"clues\" is missing"},
        {"a row too short", "in.ipuz", [] { return Ipuz("[4, 0, 0]", "[4, 0]"); },
         "row 2 of \"puzzle\" does not have 3 squares"},
        {"too few rows", "in.ipuz", [] { return Ipuz(", [\"T\", \"E\", \"N\"]", ""); },
         "does not have 3 rows"},
        {"30 by 30 .ipuz", "in.ipuz", Ipuz30, "the grid is 30 by 30 squares"},
        {"numbers off the grid's", "in.ipuz", [] { return Ipuz("[5, 0, 0]", "[6, 0, 0]"); },
         "numbers the square at row 3 column 1 6, but the grid's numbering gives 5"},
        {"a clue for no word", "in.ipuz",
         [] { return Ipuz("[5, \"Decade\"]", "[5, \"Decade\"], [7, \"x\"]"); },
         "a clue for 7 Across, but the grid has no such word"},
        {"a word without a clue", "in.ipuz", [] { return Ipuz(", [5, \"Decade\"]]", "]"); },
         "no clue for 5 Across"},
        {"two clues for a word", "in.ipuz",
         [] { return Ipuz("[4, \"Exist\"]", "[4, \"Exist\"], [4, \"Be\"]"); },
         "two clues for 4 Across"},
        {"a clue without a number", "in.ipuz", [] { return Ipuz("[4, \"Exist\"]", "\"Exist\""); },
         "Across clue 2 (line 7) has no number"},
        {"deep nesting", "in.ipuz", [] { return std::string(100000, '['); }, "nesting too deep"},
        {"not UTF-8", "in.ipuz", [] { return Ipuz("\"Pet\"", "\"P\xE9t\""); }, "not valid UTF-8"},
    };
    for (const Hostile &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        WriteFile(dir / c.name, c.bytes());
        std::ostringstream out, err;
        const int rc = xwd::convert::RunConvertCommand(
            {(dir / c.name).string(), (dir / "out.xwd").string()}, out, err);
        EXPECT_EQ(rc, 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(dir.Names(), std::vector<std::string>{c.name});
    }
}

TEST(ConvertHostileInput, FaultsThatLoseNothingAreWarningsAndTheFileConverts) {
    const std::string whole = Puz();
    const std::string withTimer = Puz([](PuzContent &s) { s.sections = {{"LTIM", "95,1"}}; });
    const std::pair<std::string, const char *> cases[] = {
        {Patched(whole, 0, 0x1234, 2),
         "warning: the overall checksum is wrong (the file says 0x1234"},
        {Patched(whole, 0x0E, 0x1234, 2), "warning: the header checksum is wrong"},
        {Patched(whole, 0x12, 0), "warning: the masked checksums (0x10 to 0x17) are wrong"},
        {Patched(withTimer, withTimer.size() - 6, 0x77, 2),
         "warning: the checksum of the section LTIM is wrong"},
        {whole + "xyz", "warning: 3 bytes after the last section are ignored"},
    };
    for (const auto &[bytes, message] : cases) {
        SCOPED_TRACE(message);
        TempFolder dir;
        WriteFile(dir / "in.puz", bytes);
        std::ostringstream out, err;
        EXPECT_EQ(xwd::convert::RunConvertCommand(
                      {(dir / "in.puz").string(), (dir / "out.xwd").string()}, out, err),
                  0)
            << err.str();
        EXPECT_NE(out.str().find(message), std::string::npos) << out.str();
        EXPECT_EQ(fs::file_size(dir / "out.xwd"), PuzzleRecordSize);
    }
}

} // namespace
