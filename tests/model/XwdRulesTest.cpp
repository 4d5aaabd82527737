#include "model/PuzzleSource.h"
#include "model/WordRules.h"

#include <gtest/gtest.h>

using namespace xwd;

namespace {

using xwd::Across;
using xwd::Down;
using xwd::MakePuzzle;
using xwd::Square;

TEST(WordStarts, EdgeCasesOfTheStartTests) {
    const PuzzleRecord rec = MakePuzzle({
        "AB#C",
        "D#EF",
        "#GH#",
        "IJ#K",
    });
    struct Case {
        int x, y;
        bool across, down;
        const char *why;
    };
    const Case cases[] = {
        {1, 1, true, true, "column 1 with an open right neighbour; row 1 with an open one below"},
        {2, 1, false, false, "neither begins a run"},
        {3, 1, false, false, "block"},
        {4, 1, false, true, "last column never starts Across"},
        {1, 2, false, false, "continues a Down run, block on the right"},
        {3, 2, true, true, "after a block, open next"},
        {4, 2, false, false, "inside runs"},
        {2, 3, true, true, "Down start after the block above"},
        {3, 3, false, false, "last open square of its Across run; Down run continues from above"},
        {1, 4, true, false, "last row never starts Down"},
        {4, 4, false, false, "last column and last row"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(xwd::StartsAcross(rec, c.x, c.y), c.across) << c.x << "," << c.y << " " << c.why;
        EXPECT_EQ(xwd::StartsDown(rec, c.x, c.y), c.down) << c.x << "," << c.y << " " << c.why;
    }
}

TEST(WordStarts, ColumnOneStartsWhateverLiesFurtherRight) {
    const PuzzleRecord rec = MakePuzzle({"AB#", "###", "###"});
    EXPECT_TRUE(xwd::StartsAcross(rec, 1, 1));
    EXPECT_EQ(xwd::RunToEnd(rec, {1, 1}, Across).size(), 2u);
}

TEST(WordStarts, AOneSquareGridHasNoWords) {
    const PuzzleRecord rec = MakePuzzle({"A"});
    EXPECT_FALSE(xwd::StartsAcross(rec, 1, 1));
    EXPECT_FALSE(xwd::StartsDown(rec, 1, 1));
    EXPECT_TRUE(xwd::ClueListIndexes(rec).empty());
}

TEST(WordStarts, SquaresBeyondGridSizeAreNeverOpen) {
    // The stored arrays beyond GridSize may hold letters; they are no part of the grid.
    PuzzleRecord rec = MakePuzzle({"AB", "C#"});
    rec.Sol(3, 1) = 'X';
    rec.Sol(1, 3) = 'Y';
    EXPECT_FALSE(xwd::IsOpen(rec, 3, 1));
    EXPECT_FALSE(xwd::IsBlock(rec, 3, 1));
    EXPECT_FALSE(xwd::StartsAcross(rec, 2, 1));
    EXPECT_FALSE(xwd::NextSquare(rec, {2, 1}, Across));
    EXPECT_FALSE(xwd::NextSquare(rec, {1, 2}, Down));
}

TEST(Walks, AlongARun) {
    const PuzzleRecord rec = MakePuzzle({
        "#ABCD",
        "E#F#G",
        "HIJKL",
        "M#N##",
        "OP#QR",
    });
    EXPECT_EQ(xwd::WordStart(rec, {4, 1}, Across), (Square{2, 1}));
    EXPECT_EQ(xwd::WordStart(rec, {3, 4}, Down), (Square{3, 1}));
    EXPECT_EQ(xwd::WordStart(rec, {3, 4}, Across), (Square{3, 4})) << "block on the left";
    EXPECT_EQ(xwd::WordStart(rec, {5, 3}, Down), (Square{5, 1}));

    const std::vector<Square> tail = xwd::RunToEnd(rec, {3, 1}, Across);
    EXPECT_EQ(tail, (std::vector<Square>{{3, 1}, {4, 1}, {5, 1}})) << "earlier squares left out";
    EXPECT_EQ(xwd::RunToEnd(rec, {3, 3}, Down), (std::vector<Square>{{3, 3}, {3, 4}}))
        << "stops before the block";

    EXPECT_EQ(xwd::NextSquare(rec, {2, 3}, Across), (Square{3, 3}));
    EXPECT_FALSE(xwd::NextSquare(rec, {5, 3}, Across)) << "edge of the grid";
    EXPECT_FALSE(xwd::NextSquare(rec, {2, 5}, Across)) << "block next";
    EXPECT_EQ(xwd::PrevSquare(rec, {3, 3}, Down), (Square{3, 2}));
    EXPECT_FALSE(xwd::PrevSquare(rec, {1, 2}, Down)) << "block above";
    EXPECT_FALSE(xwd::PrevSquare(rec, {1, 3}, Across)) << "column 1";
}

TEST(Clues, TheClueOfASquareIsReadAtItsWordStart) {
    PuzzleRecord rec = MakePuzzle({
        "ABC",
        "D#E",
        "FGH",
    });
    // Clues: 1 ABC, 2 ADF, 3 CEH, 4 FGH.
    EXPECT_EQ(xwd::ClueOfSquare(rec, {3, 1}, Across), 1);
    EXPECT_EQ(xwd::ClueOfSquare(rec, {3, 3}, Down), 3);
    EXPECT_EQ(xwd::ClueOfSquare(rec, {2, 3}, Across), 4);
    EXPECT_EQ(xwd::ClueOfSquare(rec, {1, 2}, Across), 0) << "a run of one";
    rec.Ref(2, 1).Across = 77; // only the start square's slot counts
    EXPECT_EQ(xwd::ClueOfSquare(rec, {2, 1}, Across), 1);
}

TEST(Clues, SearchByIndexTakesTheFirstSquareInReadingOrder) {
    PuzzleRecord rec = MakePuzzle({
        "ABC",
        "D#E",
        "FGH",
    });
    const auto hit = [&](int k) { return xwd::FindClue(rec, k); };
    ASSERT_TRUE(hit(1));
    EXPECT_EQ(hit(1)->square, (Square{1, 1}));
    EXPECT_EQ(hit(1)->dir, Across);
    EXPECT_EQ(hit(2)->square, (Square{1, 1}));
    EXPECT_EQ(hit(2)->dir, Down);
    EXPECT_EQ(hit(3)->square, (Square{3, 1}));
    EXPECT_EQ(hit(4)->square, (Square{1, 3}));
    EXPECT_FALSE(hit(5));
    EXPECT_FALSE(hit(0));

    // Across is compared before Down at one square; every square is searched.
    rec.Ref(2, 2) = ClueRef{9, 9};
    rec.Ref(1, 3).Down = 9;
    EXPECT_EQ(hit(9)->square, (Square{2, 2}));
    EXPECT_EQ(hit(9)->dir, Across);
}

TEST(Clues, ListOrderAndNumbersOfASmallGrid) {
    // The first square starts both words, the second only a Down word.
    const PuzzleRecord rec = MakePuzzle(
        {
            "ABC",
            "DE#",
            "F##",
        },
        {"one", "two", "three", "four"});
    EXPECT_EQ(xwd::ClueListIndexes(rec), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(xwd::ClueListTexts(rec), (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(xwd::SquareNumber(rec, 1, 1), 1) << "one number for both words";
    EXPECT_EQ(xwd::SquareNumber(rec, 2, 1), 2);
    EXPECT_EQ(xwd::SquareNumber(rec, 1, 2), 3);
    EXPECT_EQ(xwd::SquareNumber(rec, 3, 1), 0);
    EXPECT_EQ(xwd::SquareNumber(rec, 2, 2), 0);

    const xwd::SquareNumberTable t = xwd::SquareNumbers(rec);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            EXPECT_EQ(t.n[x - 1][y - 1], xwd::SquareNumber(rec, x, y)) << x << "," << y;

    // Each list entry's heading: its word start's number and its direction.
    using H = xwd::ClueHeading;
    EXPECT_EQ(xwd::ClueListHeadings(rec),
              (std::vector<H>{{1, Across}, {1, Down}, {2, Down}, {3, Across}}));
}

TEST(Clues, ListUsesStoredIndexesAndEmptyTextOutsideTheSlots) {
    PuzzleRecord rec = MakePuzzle({"AB", "C#"}, {"across", "down"});
    rec.Ref(1, 1).Across = 0;
    rec.Ref(1, 1).Down = 180;
    EXPECT_EQ(xwd::ClueListIndexes(rec), (std::vector<int>{0, 180}));
    EXPECT_EQ(xwd::ClueListTexts(rec), (std::vector<std::string>{"", ""}));
    rec.Ref(1, 1).Across = 2;
    rec.Ref(1, 1).Down = 179;
    rec.Clues[178].SetText("last slot");
    EXPECT_EQ(xwd::ClueListTexts(rec), (std::vector<std::string>{"down", "last slot"}));
}

TEST(Scoring, WrongSquares) {
    PuzzleRecord rec = MakePuzzle({
        "AB",
        ".#",
    });
    EXPECT_TRUE(xwd::SquareWrong(rec, 1, 1)) << "empty";
    EXPECT_FALSE(xwd::IsSolved(rec)) << "an untouched puzzle";
    xwd::SetEntries(rec, {"AB", ".#"});
    EXPECT_FALSE(xwd::SquareWrong(rec, 1, 1));
    EXPECT_TRUE(xwd::SquareWrong(rec, 1, 2)) << "a space solution is always wrong";
    xwd::SetEntries(rec, {"Ab", ".#"});
    EXPECT_TRUE(xwd::SquareWrong(rec, 2, 1)) << "compared as bytes";
    rec.Entry(2, 2) = 'Q';
    EXPECT_FALSE(xwd::SquareWrong(rec, 2, 2)) << "blocks are never wrong";

    PuzzleRecord full = MakePuzzle({"AB", "C#"});
    xwd::SetEntries(full, {"AB", "C#"});
    EXPECT_TRUE(xwd::IsSolved(full));
}

TEST(Letters, SetsPerLanguageCode) {
    struct Case {
        int code;
        std::size_t extra; // members beyond BaseLetters
        std::vector<int> in;
        std::vector<int> out;
    };
    const Case cases[] = {
        {0, 0, {8, 13, 32, 43, 'A', 'Z'}, {201, 'a', 7, 224, 219}},
        {1, 5, {192, 199, 200, 201, 217}, {196, 209}},
        {2, 2, {201, 209}, {192, 196}},
        {3, 5, {192, 200, 201, 210, 217}, {199, 209}},
        {4, 4, {196, 214, 220, 223}, {197, 201}},
        {5, 3, {196, 197, 214}, {220, 223}},
        {6, 3, {197, 198, 216}, {196, 214}},
        {7, 3, {197, 198, 216}, {196, 214}},
        {8, 32, {138, 140, 159, 192, 214, 216, 220, 221, 223}, {215, 219, 222, 154, 224, 255}},
    };
    for (const Case &c : cases) {
        xwd::LetterSet set;
        xwd::SelectLetterSet(c.code, set);
        for (int ch : c.in)
            EXPECT_TRUE(set.test(static_cast<std::size_t>(ch))) << "code " << c.code << " " << ch;
        for (int ch : c.out)
            EXPECT_FALSE(set.test(static_cast<std::size_t>(ch))) << "code " << c.code << " " << ch;
        EXPECT_EQ(set.count(), xwd::BaseLetters().count() + c.extra) << "code " << c.code;
    }
}

TEST(Letters, CodesAboveEightKeepThePreviousSet) {
    xwd::LetterSet set;
    xwd::SelectLetterSet(9, set);
    EXPECT_EQ(set, xwd::BaseLetters()) << "before any set the base letters are in force";
    xwd::SelectLetterSet(2, set);
    xwd::SelectLetterSet(9, set);
    EXPECT_TRUE(set.test(201));
    xwd::SelectLetterSet(-1, set);
    EXPECT_TRUE(set.test(209));
}

TEST(Letters, UpperCasesOnlyAToZ) {
    EXPECT_EQ(xwd::UpperAZ('a'), 'A');
    EXPECT_EQ(xwd::UpperAZ('z'), 'Z');
    EXPECT_EQ(xwd::UpperAZ('A'), 'A');
    EXPECT_EQ(xwd::UpperAZ(228), 228) << "ä stays";
    EXPECT_EQ(xwd::UpperAZ(223), 223);
}

} // namespace
