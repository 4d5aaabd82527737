#include "model/PuzzleSource.h"
#include "model/WordRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace xwd;

namespace {

using xwd::MakePuzzle;

TEST(MakePuzzle, GivesEverySquareOfAWordItsIndex) {
    const PuzzleRecord rec = MakePuzzle(
        {
            "CAT",
            "O#O",
            "WET",
        },
        {"Pet", "Dairy animal"}, "Ann|0");
    EXPECT_EQ(rec.GridSize, 3);
    EXPECT_EQ(rec.Sol(2, 2), BlockChar);
    // 1 CAT, 2 COW, 3 TOT, 4 WET
    const std::uint16_t across[3][3] = {{1, 1, 1}, {0, 0, 0}, {4, 4, 4}}; // [y][x]
    const std::uint16_t down[3][3] = {{2, 0, 3}, {2, 0, 3}, {2, 0, 3}};
    for (int y = 1; y <= 3; ++y) {
        for (int x = 1; x <= 3; ++x) {
            EXPECT_EQ(rec.Ref(x, y).Across, across[y - 1][x - 1]) << x << "," << y;
            EXPECT_EQ(rec.Ref(x, y).Down, down[y - 1][x - 1]) << x << "," << y;
        }
    }
    EXPECT_EQ(rec.ClueText(1), "Pet");
    EXPECT_EQ(rec.ClueText(3), "Clue 3");
    EXPECT_EQ(rec.ClueText(4), "Clue 4");
    EXPECT_EQ(rec.ClueText(5), "");
    EXPECT_EQ(rec.Byline.Text(), "Ann|0");
    EXPECT_TRUE(xwd::CheckPuzzle(rec).empty());
}

TEST(MakePuzzle, AcceptsCodePageBytesAndUtf8) {
    const PuzzleRecord a = MakePuzzle({"\xC4\xDF", ".#"},
                                      {"Stra\xDF"
                                       "e"},
                                      "M\xFCller|4");
    const PuzzleRecord b = MakePuzzle({"Äß", ".#"}, {"Straße"}, "Müller|4");
    EXPECT_EQ(a.Sol(1, 1), 196);
    EXPECT_EQ(a.Sol(2, 1), 223);
    EXPECT_EQ(a.Sol(1, 2), ' ');
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
}

TEST(MakePuzzle, RefusesBadGrids) {
    EXPECT_THROW(MakePuzzle({}), std::invalid_argument);
    EXPECT_THROW(MakePuzzle({"AB", "C"}), std::invalid_argument);
    EXPECT_THROW(MakePuzzle(std::vector<std::string>(24, std::string(24, 'A'))),
                 std::invalid_argument);
    // 23 rows of eight two-letter words: 184 Across words alone.
    std::vector<std::string> crowded(23, "AB#AB#AB#AB#AB#AB#AB#AB");
    EXPECT_THROW(MakePuzzle(crowded), std::invalid_argument);
}

TEST(SetEntries, DrawsThePlayersLetters) {
    PuzzleRecord rec = MakePuzzle({"AB", "C#"});
    xwd::SetEntries(rec, {"A.", "Z#"});
    EXPECT_EQ(rec.Entry(1, 1), 'A');
    EXPECT_EQ(rec.Entry(2, 1), 0);
    EXPECT_EQ(rec.Entry(1, 2), 'Z');
    EXPECT_EQ(rec.Entry(2, 2), 0);
    EXPECT_THROW(xwd::SetEntries(rec, {"ABC"}), std::invalid_argument);
}

const char *const kMini = R"(; a small one
author: Ann Setter
language: 0

grid:
CAT
O#O
WET

clues:
1A Purring pet
1D Grazing animal
2D Small child
3A Not dry
)";

TEST(PuzzleSource, ParsesGridCluesAndByline) {
    const PuzzleRecord rec = xwd::ParsePuzzleSource(kMini);
    const PuzzleRecord drawn =
        MakePuzzle({"CAT", "O#O", "WET"},
                   {"Purring pet", "Grazing animal", "Small child", "Not dry"}, "Ann Setter|0");
    EXPECT_EQ(0, std::memcmp(&rec, &drawn, sizeof rec));
}

TEST(PuzzleSource, LanguageAndAccentedLetters) {
    const PuzzleRecord rec = xwd::ParsePuzzleSource(
        "author: Jörg\nlanguage: 4\ngrid:\nÖL\nß#\nclues:\n1A Fuel\n1D Wrong\n");
    EXPECT_EQ(rec.Byline.Text(), "J\xF6rg|4");
    EXPECT_EQ(rec.Sol(1, 1), 214);
    EXPECT_EQ(rec.Sol(1, 2), 223);
    EXPECT_EQ(xwd::BylineLanguage(rec), 4);
}

TEST(PuzzleSource, ErrorsNameTheirLine) {
    const struct {
        std::string text;
        std::string start;
    } cases[] = {
        {"grid:\nAB\nC#\n", "line 3: the source has no \"clues:\""},
        {"clues:\n", "line 1: the source has no \"grid:\""},
        {"title: x\n", "line 1: expected"},
        {"grid:\nAB\nC\nclues:\n", "line 1: row 2 has 1 squares"},
        {"grid:\nA B\n", "line 2: a grid row has no spaces"},
        {"language: 12\n", "line 1: the language code is one digit"},
        {"author: a\nauthor: b\n", "line 2: \"author:\" given twice"},
        {"grid:\nAB\nC#\nclues:\n1A x\n2D y\n", "line 6: expected the clue 1D here, found 2D"},
        {"grid:\nAB\nC#\nclues:\n1A x\n", "line 5: clue 1D is missing (1 missing in all)"},
        {"grid:\nAB\nC#\nclues:\n1A x\n1D y\n2A z\n", "line 7: the grid has only 2 words"},
        {"grid:\nAB\nC#\nclues:\nA x\n", "line 5: a clue line starts with its number"},
        {"grid:\nAB\nC#\nclues:\n1A\n", "line 5: the clue text is missing"},
        {"grid:\nAB\nC#\nclues:\n1A " + std::string(61, 'x') + "\n",
         "line 5: the clue text has 61 bytes"},
        {"grid:\nAŪ\nC#\nclues:\n", "line 2: a character of this row has no byte"},
        {"grid:\nAÛ\nC#\nclues:\n", "line 2: byte 219 marks a block square"},
    };
    for (const auto &c : cases) {
        try {
            xwd::ParsePuzzleSource(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.start.size()), c.start) << c.text;
        }
    }
}

TEST(CheckPuzzle, FindsTheFaultsOfAHandMadeFile) {
    const PuzzleRecord good = MakePuzzle({"CAT", "O#O", "WET"}, {"a", "b", "c", "d"});
    ASSERT_TRUE(xwd::CheckPuzzle(good).empty());

    const struct {
        const char *what;
        void (*spoil)(PuzzleRecord &);
    } cases[] = {
        {"has Across index 0", [](PuzzleRecord &r) { r.Ref(2, 1).Across = 0; }},
        {"has Down index 5", [](PuzzleRecord &r) { r.Ref(2, 2).Down = 5; }},
        {"word 3 has no clue text", [](PuzzleRecord &r) { r.Clues[2].SetText(""); }},
        {"is in no word",
         [](PuzzleRecord &r) {
             r.Sol(3, 1) = BlockChar;
             r.Sol(3, 3) = BlockChar;
         }},
        {"not a letter of language 0", [](PuzzleRecord &r) { r.Sol(1, 1) = 201; }},
        {"not a letter of language 0", [](PuzzleRecord &r) { r.Sol(1, 1) = '+'; }},
        {"language code 9 has no letter set", [](PuzzleRecord &r) { r.Byline.SetText("x|9"); }},
        {"GridSize 24 is outside 1..23", [](PuzzleRecord &r) { r.GridSize = 24; }},
    };
    for (const auto &c : cases) {
        PuzzleRecord rec = good;
        c.spoil(rec);
        const std::vector<std::string> faults = xwd::CheckPuzzle(rec);
        std::string all;
        for (const std::string &f : faults)
            all += f + "\n";
        EXPECT_NE(all.find(c.what), std::string::npos) << c.what << " in:\n" << all;
    }
}

TEST(SamplePuzzles, EverySourceIsASoundCrossword) {
    const std::filesystem::path dir = std::filesystem::path(XWD_TEST_SOURCE_DIR) / "data/puzzles";
    int count = 0;
    std::vector<int> sizes;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".txt")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        PuzzleRecord rec{};
        ASSERT_NO_THROW(rec = xwd::ParsePuzzleSource(text.str()));
        EXPECT_EQ(xwd::CheckPuzzle(rec), std::vector<std::string>{});
        sizes.push_back(rec.GridSize);
        ++count;
    }
    EXPECT_GE(count, 4);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 15), sizes.end());
}

} // namespace
