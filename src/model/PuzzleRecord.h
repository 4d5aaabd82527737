#pragma once
// The puzzle record: one fixed-size block of 14156 bytes, the same in memory
// and on disk. The layout is exact (no padding, little-endian integers); every
// byte, used or not, is carried unchanged from load to save.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace xwd {

inline constexpr int MaxGridSize = 23;
inline constexpr int MaxClues = 179;
inline constexpr std::uint8_t BlockChar = 219;
inline constexpr std::size_t PuzzleRecordSize = 14156;

static_assert(std::endian::native == std::endian::little,
              "the record is read straight from disk; a big-endian host needs byte swaps");

#pragma pack(push, 1)

// A clue index pair of one square: 0 = no clue, 1..179 select Clues[1..179].
struct ClueRef {
    std::uint16_t Across;
    std::uint16_t Down;
};

// A length byte (0..60) followed by 60 character bytes (Windows-1252). The
// bytes after the text are kept as read.
struct ShortString {
    std::uint8_t Length;
    std::uint8_t Chars[60];

    // The text: the first min(Length, 60) bytes.
    std::string Text() const;
    // Sets Length and the first bytes; text longer than 60 is cut. Bytes after
    // the new text keep their old values.
    void SetText(const std::string &text);
};

struct PuzzleRecord {
    std::int16_t GridSize;                           // squares per side, 1..23 in a valid record
    std::uint8_t Solution[MaxGridSize][MaxGridSize]; // [x-1][y-1]: column-major
    std::uint8_t Entries[MaxGridSize][MaxGridSize];  // [x-1][y-1]; 0 = empty
    ClueRef ClueRefs[MaxGridSize][MaxGridSize];      // [x-1][y-1]
    ShortString Clues[MaxClues];                     // Clues[0] is clue 1
    ShortString Byline;                              // "author|digit"

    // Squares are addressed 1-based, x the column, y the row. Callers keep
    // 1 <= x, y <= 23; the accessors do not check.
    std::uint8_t &Sol(int x, int y) { return Solution[x - 1][y - 1]; }
    std::uint8_t Sol(int x, int y) const { return Solution[x - 1][y - 1]; }
    std::uint8_t &Entry(int x, int y) { return Entries[x - 1][y - 1]; }
    std::uint8_t Entry(int x, int y) const { return Entries[x - 1][y - 1]; }
    ClueRef &Ref(int x, int y) { return ClueRefs[x - 1][y - 1]; }
    const ClueRef &Ref(int x, int y) const { return ClueRefs[x - 1][y - 1]; }

    // Clue i, 1-based; an empty text for i outside 1..179.
    std::string ClueText(int i) const;

    // The number of squares per side that the rules may use: GridSize when it
    // lies in 1..23, else 0 (a record that no rule reads squares of).
    int Size() const { return GridSize >= 1 && GridSize <= MaxGridSize ? GridSize : 0; }
};

#pragma pack(pop)

static_assert(sizeof(ClueRef) == 4);
static_assert(sizeof(ShortString) == 61);
static_assert(sizeof(PuzzleRecord) == PuzzleRecordSize);
static_assert(offsetof(PuzzleRecord, Solution) == 2);
static_assert(offsetof(PuzzleRecord, Entries) == 531);
static_assert(offsetof(PuzzleRecord, ClueRefs) == 1060);
static_assert(offsetof(PuzzleRecord, Clues) == 3176);
static_assert(offsetof(PuzzleRecord, Byline) == 14095);

} // namespace xwd
