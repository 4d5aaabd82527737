#include "model/PuzzleSource.h"

#include "model/CodePage1252.h"
#include "model/WordRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

namespace xwd {

namespace {

// UTF-8 text through the code page; anything else is taken as bytes already.
std::string ToBytes(const std::string &text) {
    return IsValidUtf8(text) ? Utf8ToBytes(text) : text;
}

std::string Trim(const std::string &s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto b = std::find_if(s.begin(), s.end(), notSpace);
    auto e = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return b < e ? std::string(b, e) : std::string();
}

void SetGrid(PuzzleRecord &rec, const std::vector<std::string> &rows) {
    const std::size_t n = rows.size();
    if (n < 1 || n > static_cast<std::size_t>(MaxGridSize))
        throw std::invalid_argument("a grid has 1 to 23 rows, not " + std::to_string(n));
    rec.GridSize = static_cast<std::int16_t>(n);
    for (std::size_t y = 0; y < n; ++y) {
        const std::string row = ToBytes(rows[y]);
        if (row.size() != n)
            throw std::invalid_argument("row " + std::to_string(y + 1) + " has " +
                                        std::to_string(row.size()) + " squares, not " +
                                        std::to_string(n));
        for (std::size_t x = 0; x < n; ++x) {
            const auto c = static_cast<std::uint8_t>(row[x]);
            rec.Solution[x][y] = c == '#' ? BlockChar : c == '.' ? std::uint8_t{' '} : c;
        }
    }
}

struct Word {
    Square start;
    Direction dir;
};

// The words in clue list order.
std::vector<Word> Words(const PuzzleRecord &rec) {
    std::vector<Word> words;
    const int n = rec.Size();
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            if (StartsAcross(rec, x, y))
                words.push_back({{x, y}, Across});
            if (StartsDown(rec, x, y))
                words.push_back({{x, y}, Down});
        }
    }
    return words;
}

std::uint16_t &Slot(PuzzleRecord &rec, Square s, Direction dir) {
    ClueRef &ref = rec.Ref(s.x, s.y);
    return dir == Across ? ref.Across : ref.Down;
}

std::string SquareName(Square s) {
    std::string name(1, '(');
    name += std::to_string(s.x);
    name += ", ";
    name += std::to_string(s.y);
    name += ')';
    return name;
}

} // namespace

int AssignClueRefs(PuzzleRecord &rec) {
    if (rec.Size() == 0)
        throw std::invalid_argument("GridSize " + std::to_string(rec.GridSize) +
                                    " is outside 1..23");
    const std::vector<Word> words = Words(rec);
    if (words.size() > static_cast<std::size_t>(MaxClues))
        throw std::invalid_argument("the grid has " + std::to_string(words.size()) +
                                    " words; a record holds at most 179 clues");
    for (auto &column : rec.ClueRefs)
        for (ClueRef &ref : column)
            ref = ClueRef{0, 0};
    int k = 0;
    for (const Word &w : words) {
        ++k;
        for (Square s : RunToEnd(rec, w.start, w.dir))
            Slot(rec, s, w.dir) = static_cast<std::uint16_t>(k);
    }
    return k;
}

PuzzleRecord MakePuzzle(const std::vector<std::string> &rows, const std::vector<std::string> &clues,
                        const std::string &byline) {
    PuzzleRecord rec{};
    SetGrid(rec, rows);
    const int words = AssignClueRefs(rec);
    const int last = std::min(MaxClues, std::max(words, static_cast<int>(clues.size())));
    for (int k = 1; k <= last; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        rec.Clues[i].SetText(i < clues.size() ? ToBytes(clues[i]) : "Clue " + std::to_string(k));
    }
    rec.Byline.SetText(ToBytes(byline));
    return rec;
}

void SetEntries(PuzzleRecord &rec, const std::vector<std::string> &rows) {
    const int n = rec.Size();
    if (n == 0 || rows.size() != static_cast<std::size_t>(n))
        throw std::invalid_argument("entry rows do not match the grid size");
    for (int y = 0; y < n; ++y) {
        const std::string row = ToBytes(rows[static_cast<std::size_t>(y)]);
        if (row.size() != static_cast<std::size_t>(n))
            throw std::invalid_argument("entry row " + std::to_string(y + 1) +
                                        " does not match the grid size");
        for (int x = 0; x < n; ++x) {
            const auto c = static_cast<std::uint8_t>(row[static_cast<std::size_t>(x)]);
            rec.Entries[x][y] = c == '#' || c == '.' ? std::uint8_t{0} : c;
        }
    }
}

PuzzleRecord ParsePuzzleSource(const std::string &text) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    const auto fail = [&lineNo](const std::string &what) {
        throw std::runtime_error("line " + std::to_string(lineNo) + ": " + what);
    };

    enum class Section { None, Grid, Clues } section = Section::None;
    std::map<std::string, int> seen;
    std::string author;
    int language = -1;
    std::vector<std::string> rows;
    int gridLine = 0;
    struct ClueLine {
        int line;
        int number;
        char dir;
        std::string text;
    };
    std::vector<ClueLine> clueLines;

    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string line = Trim(raw);
        if (!line.empty() && line[0] == ';')
            continue;
        if (line.empty()) {
            section = Section::None;
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string key = colon == std::string::npos ? "" : Trim(line.substr(0, colon));
        const bool isKey = key == "author" || key == "language" || key == "grid" || key == "clues";
        if (isKey) {
            if (seen[key]++)
                fail("\"" + key + ":\" given twice");
            const std::string value = Trim(line.substr(colon + 1));
            section = Section::None;
            if (key == "author") {
                author = value;
            } else if (key == "language") {
                if (value.size() != 1 || value[0] < '0' || value[0] > '9')
                    fail("the language code is one digit 0..9, not \"" + value + "\"");
                language = value[0] - '0';
            } else {
                if (!value.empty())
                    fail("\"" + key + ":\" takes its lines below it");
                section = key == "grid" ? Section::Grid : Section::Clues;
                if (key == "grid")
                    gridLine = lineNo;
            }
            continue;
        }
        if (section == Section::Grid) {
            if (line.find_first_of(" \t") != std::string::npos)
                fail("a grid row has no spaces (use '.' for an unknown letter)");
            const std::string bytes = Utf8ToBytes(line);
            if (bytes.find(static_cast<char>(BlockChar)) != std::string::npos)
                fail("byte 219 marks a block square and cannot be a letter");
            if (bytes.find('?') != std::string::npos && line.find('?') == std::string::npos)
                fail("a character of this row has no byte in the code page");
            rows.push_back(line);
            continue;
        }
        if (section == Section::Clues) {
            std::size_t i = 0;
            while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
                ++i;
            if (i == 0 || i > 3 || i >= line.size() || (line[i] != 'A' && line[i] != 'D'))
                fail("a clue line starts with its number and A or D, as in \"12A\"");
            const std::string clue = Trim(line.substr(i + 1));
            if (clue.empty())
                fail("the clue text is missing");
            if (i + 1 < line.size() && !std::isspace(static_cast<unsigned char>(line[i + 1])))
                fail("a space follows the clue label");
            const std::string bytes = Utf8ToBytes(clue);
            if (bytes.size() > 60)
                fail("the clue text has " + std::to_string(bytes.size()) +
                     " bytes; a clue holds at most 60");
            clueLines.push_back({lineNo, std::stoi(line.substr(0, i)), line[i], clue});
            continue;
        }
        fail("expected \"author:\", \"language:\", \"grid:\" or \"clues:\"");
    }

    if (!seen["grid"])
        fail("the source has no \"grid:\"");
    if (!seen["clues"])
        fail("the source has no \"clues:\"");

    PuzzleRecord rec{};
    try {
        SetGrid(rec, rows);
        AssignClueRefs(rec);
    } catch (const std::invalid_argument &e) {
        lineNo = gridLine;
        fail(e.what());
    }

    const std::vector<Word> words = Words(rec);
    const SquareNumberTable numbers = SquareNumbers(rec);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const Word &w = words[k];
        const int number = numbers.n[w.start.x - 1][w.start.y - 1];
        const std::string label = std::to_string(number) + (w.dir == Across ? "A" : "D");
        if (k >= clueLines.size()) {
            lineNo = clueLines.empty() ? lineNo : clueLines.back().line;
            fail("clue " + label + " is missing (" + std::to_string(words.size() - k) +
                 " missing in all)");
        }
        const ClueLine &c = clueLines[k];
        if (c.number != number || c.dir != (w.dir == Across ? 'A' : 'D')) {
            lineNo = c.line;
            fail("expected the clue " + label + " here, found " + std::to_string(c.number) + c.dir);
        }
        rec.Clues[k].SetText(Utf8ToBytes(c.text));
    }
    if (clueLines.size() > words.size()) {
        lineNo = clueLines[words.size()].line;
        fail("the grid has only " + std::to_string(words.size()) + " words");
    }

    std::string byline = Utf8ToBytes(author);
    if (language >= 0)
        byline += "|" + std::to_string(language);
    if (byline.size() > 60) {
        lineNo = 0;
        fail("the byline has " + std::to_string(byline.size()) + " bytes; it holds at most 60");
    }
    rec.Byline.SetText(byline);
    return rec;
}

std::vector<std::string> CheckPuzzle(const PuzzleRecord &rec) {
    std::vector<std::string> faults;
    const int n = rec.Size();
    if (n == 0) {
        faults.push_back("GridSize " + std::to_string(rec.GridSize) + " is outside 1..23");
        return faults;
    }

    // What every slot should hold: its word's index, 0 outside words.
    PuzzleRecord expected = rec;
    int words = 0;
    try {
        words = AssignClueRefs(expected);
    } catch (const std::invalid_argument &e) {
        faults.push_back(e.what());
        return faults;
    }
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const ClueRef &have = rec.Ref(x, y);
            const ClueRef &want = expected.Ref(x, y);
            if (have.Across != want.Across)
                faults.push_back("square " + SquareName({x, y}) + " has Across index " +
                                 std::to_string(have.Across) + ", its word is " +
                                 std::to_string(want.Across));
            if (have.Down != want.Down)
                faults.push_back("square " + SquareName({x, y}) + " has Down index " +
                                 std::to_string(have.Down) + ", its word is " +
                                 std::to_string(want.Down));
            if (IsOpen(rec, x, y) && want.Across == 0 && want.Down == 0)
                faults.push_back("square " + SquareName({x, y}) + " is in no word");
        }
    }

    for (int k = 1; k <= words; ++k)
        if (rec.ClueText(k).empty())
            faults.push_back("word " + std::to_string(k) + " has no clue text");

    const int language = BylineLanguage(rec);
    if (language > 8) {
        faults.push_back("language code " + std::to_string(language) + " has no letter set");
    } else {
        LetterSet letters;
        SelectLetterSet(language, letters);
        for (int code : {8, 13, 43})
            letters.reset(static_cast<std::size_t>(code));
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x)
                if (IsOpen(rec, x, y) && !letters.test(rec.Sol(x, y)))
                    faults.push_back("square " + SquareName({x, y}) + " holds byte " +
                                     std::to_string(rec.Sol(x, y)) + ", not a letter of language " +
                                     std::to_string(language));
    }
    return faults;
}

} // namespace xwd
