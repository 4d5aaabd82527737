// The shared fixture files, made by tools independent of ours: each converts
// into a puzzle record whose grid, numbering, clues, author and entries are
// what the fixtures' README lists, with the report lines the losses call for;
// the damaged ones are refused with a message that says why.
#include "ConvertSupport.h"

#include "CodePage1252.h"
#include "Convert.h"
#include "PuzzleSource.h"
#include "XwdRules.h"

namespace {

using namespace converttest;
using namespace xwd::convert;

// The README's solution rows as the record's: omitted squares become blocks,
// a rebus square keeps its first letter, short rows and missing rows are
// padded with blocks.
std::vector<std::string> RecordRows(const std::vector<std::string> &listed, int n) {
    std::vector<std::string> rows;
    for (const std::string &line : listed) {
        std::string row;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '[') {
                row += line[i + 1];
                i = line.find(']', i);
            } else {
                row += line[i] == '.' ? '#' : line[i];
            }
        }
        row.resize(static_cast<std::size_t>(n), '#');
        rows.push_back(row);
    }
    rows.resize(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '#'));
    return rows;
}

std::vector<std::string> Rows(const PuzzleRecord &rec) {
    std::vector<std::string> rows;
    for (int y = 1; y <= rec.Size(); ++y) {
        std::string row;
        for (int x = 1; x <= rec.Size(); ++x)
            row += rec.Sol(x, y) == BlockChar ? '#' : static_cast<char>(rec.Sol(x, y));
        rows.push_back(row);
    }
    return rows;
}

// Text as the record holds it, back in UTF-8: characters outside the code
// page read as "?".
std::string InRecord(const std::string &utf8) { return xwd::BytesToUtf8(xwd::Utf8ToBytes(utf8)); }

struct FixtureCase {
    const char *file;
    const char *listedAs;                      // README section with the expected content
    int size;                                  // GridSize of the record
    std::vector<std::string> reported;         // parts of report lines expected
    std::map<std::string, std::string> clueAs; // "1 Across" -> text when shortened
};

const FixtureCase kConverted[] = {
    {"mini5.puz",
     "mini5.puz",
     5,
     {"title \"Starter Mini\" is left out", "copyright \"© 2026 Ann Onym\" is left out",
      "notes are left out"},
     {}},
    {"badsum.puz", "mini5.puz", 5, {"warning: the overall checksum is wrong"}, {}},
    {"rect15x13.puz", "rect15x13.puz", 15, {"rows 14 to 15 added as blocks"}, {}},
    {"rebus_circles.puz",
     "rebus_circles.puz",
     7,
     {"holds \"STAR\"; the puzzle file keeps its first letter S, so 1 Across and 1 Down",
      "holds \"HEART\"; the puzzle file keeps its first letter H, so 12 Across and 14 Down",
      "circles are left out (row 3 column 3, row 4 column 4 and row 5 column 5)"},
     {}},
    {"unicode20.puz",
     "unicode20.puz",
     5,
     {"4 Across: \"α\" replaced by \"?\"", "4 Across: \"Ω\" replaced by \"?\"",
      "5 Down: \"辛\" replaced by \"?\"", "7 Across: \"☃\" replaced by \"?\"",
      "title \"Café ☕ Mini\" is left out"},
     {}},
    {"longclue.puz",
     "longclue.puz",
     5,
     {"1 Across: the clue is shortened", "5 Across: the clue is shortened"},
     {{"1 Across", "A brimmed head covering that people wear on sunny days..."},
      {"5 Across", "Snooty person who looks down on others and acts very..."}}},
    {"mini5.ipuz",
     "mini5.ipuz",
     5,
     {"the omitted square at row 1 column 1 is written as a block"},
     {}},
    {"grand21.ipuz", "grand21.ipuz", 21, {"title \"Grand Tour\" is left out"}, {}},
};

TEST(ConvertFixtures, EachConvertsToWhatTheReadmeLists) {
    XWD_NEED_FIXTURES();
    for (const FixtureCase &fc : kConverted) {
        SCOPED_TRACE(fc.file);
        const Listed listed = ListedFor(fc.listedAs);
        ASSERT_FALSE(listed.rows.empty());
        Report report;
        const PuzzleRecord rec = RecordFromBytes(ConvertBytes(
            ReadFile(FixturesDir() / fc.file), KindOfName(fc.file), FileKind::Xwd, "", report));

        ASSERT_EQ(rec.GridSize, fc.size);
        EXPECT_EQ(Rows(rec), RecordRows(listed.rows, fc.size));

        // Numbering: the listed squares and no others.
        int numbered = 0;
        for (int y = 1; y <= fc.size; ++y)
            for (int x = 1; x <= fc.size; ++x)
                numbered += xwd::SquareNumber(rec, x, y) != 0;
        EXPECT_EQ(numbered, static_cast<int>(listed.numbers.size()));
        for (const auto &[number, at] : listed.numbers)
            EXPECT_EQ(xwd::SquareNumber(rec, at.second, at.first), number) << "number " << number;

        // Clues: the list position p holds the listed clue p, and the word it
        // selects starts at the listed number in the listed direction.
        const std::vector<std::string> texts = xwd::ClueListTexts(rec);
        ASSERT_EQ(texts.size(), listed.clues.size());
        for (std::size_t p = 0; p < texts.size(); ++p) {
            const ListedClue &lc = listed.clues[p];
            const std::string name = ClueName(lc.number, lc.down ? xwd::Down : xwd::Across);
            const auto shortened = fc.clueAs.find(name);
            const std::string expected =
                shortened != fc.clueAs.end() ? shortened->second : InRecord(lc.text);
            EXPECT_EQ(xwd::BytesToUtf8(texts[p]), expected) << name;
            EXPECT_LE(texts[p].size(), 60u);
            const auto where = xwd::FindClue(rec, static_cast<int>(p) + 1);
            ASSERT_TRUE(where) << name;
            EXPECT_EQ(xwd::SquareNumber(rec, where->square.x, where->square.y), lc.number) << name;
            EXPECT_EQ(where->dir, lc.down ? xwd::Down : xwd::Across) << name;
        }

        EXPECT_EQ(xwd::BytesToUtf8(rec.Byline.Text()), listed.author + "|0");
        for (int y = 1; y <= fc.size; ++y)
            for (int x = 1; x <= fc.size; ++x) {
                char expected = 0;
                for (const auto &[letter, r, c] : listed.entries)
                    if (r == y && c == x)
                        expected = letter;
                EXPECT_EQ(rec.Entry(x, y), static_cast<std::uint8_t>(expected))
                    << "entry at row " << y << " column " << x;
            }
        EXPECT_EQ(xwd::CheckPuzzle(rec), std::vector<std::string>{});

        for (const std::string &part : fc.reported) {
            const bool found = std::any_of(report.begin(), report.end(), [&](const std::string &l) {
                return l.find(part) != std::string::npos;
            });
            EXPECT_TRUE(found) << "no report line with: " << part;
        }
    }
}

TEST(ConvertFixtures, CleanFilesGiveNoWarnings) {
    XWD_NEED_FIXTURES();
    for (const char *file : {"mini5.puz", "rect15x13.puz", "rebus_circles.puz", "unicode20.puz",
                             "longclue.puz", "mini5.ipuz", "grand21.ipuz"}) {
        Report report;
        ReadCrossword(ReadFile(FixturesDir() / file), KindOfName(file), report);
        for (const std::string &line : report)
            EXPECT_EQ(line.find("warning"), std::string::npos) << file << ": " << line;
    }
}

TEST(ConvertFixtures, DamagedAndForeignFilesAreRefusedSayingWhy) {
    XWD_NEED_FIXTURES();
    const std::pair<const char *, const char *> cases[] = {
        {"locked.puz", "the solution is locked (scrambled)"},
        {"truncated.puz", "the file ends inside clue 4 of 10"},
        {"notcrossword.ipuz", "not a crossword (its kind is http://ipuz.org/sudoku#1)"},
        {"broken.ipuz", "not valid JSON: line 5:"},
    };
    for (const auto &[file, message] : cases) {
        Report report;
        try {
            ConvertBytes(ReadFile(FixturesDir() / file), KindOfName(file), FileKind::Xwd, "",
                         report);
            ADD_FAILURE() << file << " converted";
        } catch (const ConvertError &e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
                << file << ": " << e.what();
        }
    }
}

} // namespace
