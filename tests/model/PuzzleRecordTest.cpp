#include "model/PuzzleRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace xwd;

namespace {

// Writes a marker through the named field and reports where it landed in the
// raw bytes of the record.
struct OffsetCase {
    const char *field;
    std::function<void(PuzzleRecord &)> write;
    std::size_t offset;
};

std::size_t OffsetOfMarker(const PuzzleRecord &rec) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(&rec);
    for (std::size_t i = 0; i < sizeof rec; ++i)
        if (bytes[i] == 0xA5)
            return i;
    return sizeof rec;
}

TEST(PuzzleRecord, FieldsLieAtTheirFileOffsets) {
    const OffsetCase cases[] = {
        {"GridSize low byte", [](PuzzleRecord &r) { r.GridSize = 0xA5; }, 0},
        {"Solution(1,1)", [](PuzzleRecord &r) { r.Sol(1, 1) = 0xA5; }, 2},
        {"Solution(1,2) (column-major)", [](PuzzleRecord &r) { r.Sol(1, 2) = 0xA5; }, 3},
        {"Solution(2,1)", [](PuzzleRecord &r) { r.Sol(2, 1) = 0xA5; }, 25},
        {"Solution(23,23)", [](PuzzleRecord &r) { r.Sol(23, 23) = 0xA5; }, 530},
        {"Entries(1,1)", [](PuzzleRecord &r) { r.Entry(1, 1) = 0xA5; }, 531},
        {"Entries(2,3)", [](PuzzleRecord &r) { r.Entry(2, 3) = 0xA5; }, 531 + 23 + 2},
        {"ClueRef(1,1).Across", [](PuzzleRecord &r) { r.Ref(1, 1).Across = 0xA5; }, 1060},
        {"ClueRef(3,2).Across", [](PuzzleRecord &r) { r.Ref(3, 2).Across = 0xA5; }, 1248},
        {"ClueRef(3,2).Down", [](PuzzleRecord &r) { r.Ref(3, 2).Down = 0xA5; }, 1250},
        {"Clue 1 length", [](PuzzleRecord &r) { r.Clues[0].Length = 0xA5; }, 3176},
        {"Clue 2 length", [](PuzzleRecord &r) { r.Clues[1].Length = 0xA5; }, 3176 + 61},
        {"Clue 179 length", [](PuzzleRecord &r) { r.Clues[178].Length = 0xA5; }, 14034},
        {"Clue 179 last byte", [](PuzzleRecord &r) { r.Clues[178].Chars[59] = 0xA5; }, 14094},
        {"Byline length", [](PuzzleRecord &r) { r.Byline.Length = 0xA5; }, 14095},
        {"Byline last byte", [](PuzzleRecord &r) { r.Byline.Chars[59] = 0xA5; }, 14155},
    };
    for (const OffsetCase &c : cases) {
        PuzzleRecord rec{};
        c.write(rec);
        EXPECT_EQ(OffsetOfMarker(rec), c.offset) << c.field;
    }
}

TEST(PuzzleRecord, IntegersAreLittleEndian) {
    PuzzleRecord rec{};
    rec.GridSize = 0x0102;
    rec.Ref(1, 1).Down = 0x0304;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&rec);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[1062], 0x04);
    EXPECT_EQ(bytes[1063], 0x03);
}

TEST(ShortString, SetTextKeepsTheBytesAfterTheText) {
    ShortString s{};
    std::memset(s.Chars, 'z', sizeof s.Chars);
    s.SetText("Cat");
    EXPECT_EQ(s.Length, 3);
    EXPECT_EQ(s.Text(), "Cat");
    EXPECT_EQ(s.Chars[3], 'z');
    EXPECT_EQ(s.Chars[59], 'z');
}

TEST(ShortString, LengthIsCappedAtTheSixtyCharacterBytes) {
    ShortString s{};
    s.SetText(std::string(70, 'q'));
    EXPECT_EQ(s.Length, 60);
    s.Length = 255; // as a damaged file may hold it
    EXPECT_EQ(s.Text(), std::string(60, 'q'));
}

TEST(PuzzleRecord, ClueTextOutsideTheSlotsIsEmpty) {
    PuzzleRecord rec{};
    rec.Clues[0].SetText("first");
    rec.Clues[178].SetText("last");
    EXPECT_EQ(rec.ClueText(1), "first");
    EXPECT_EQ(rec.ClueText(179), "last");
    EXPECT_EQ(rec.ClueText(0), "");
    EXPECT_EQ(rec.ClueText(180), "");
    EXPECT_EQ(rec.ClueText(-1), "");
}

TEST(PuzzleRecord, SizeIsZeroForAGridSizeOutsideTheArrays) {
    PuzzleRecord rec{};
    for (int g : {-5, 0, 24, 30000}) {
        rec.GridSize = static_cast<std::int16_t>(g);
        EXPECT_EQ(rec.Size(), 0) << g;
    }
    for (int g : {1, 23}) {
        rec.GridSize = static_cast<std::int16_t>(g);
        EXPECT_EQ(rec.Size(), g);
    }
}

} // namespace
