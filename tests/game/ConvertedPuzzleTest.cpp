// A crossword converted from the other formats opens in the game, and its
// clue list shows the clues in the order of the grid.
#include "Convert.h"
#include "ProcsSupport.h"
#include "XwdGameProcsUnit.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace xwd::convert;

// A file that cannot be opened gives an empty array, which the test rejects before converting.
QByteArray Fixture(const char *name) {
    QFile f(QStringLiteral(XWD_FIXTURES_DIR "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ConvertedPuzzle, OpensInTheGameWithItsCluesInOrder) {
    // Only a missing folder skips the test; a single missing file in it is a failure.
    if (!QDir(QStringLiteral(XWD_FIXTURES_DIR)).exists())
        GTEST_SKIP() << "no fixture folder at " << XWD_FIXTURES_DIR;
    // The expected texts are code page 1252 bytes: 93 and 94 are the curly quotes, 92 the
    // apostrophe, E9 the é. The literal is split after \x93 because a hex escape takes in every
    // hex digit that follows, and the E of "Ew" is one.
    const std::vector<std::string> mini = {"Pig's muddy home",
                                           "Jingling boot accessories",
                                           "In a key, like Vivaldi's The Four Seasons",
                                           "\x93"
                                           "Ew!\x94 in a kid\x92s \"review\"",
                                           "Teapot feature",
                                           "Cry hard",
                                           "Golf peg",
                                           "Sixteenth of a pound",
                                           "Pedal in a coup\xE9",
                                           "Cunning & crafty"};
    const struct {
        const char *file;
        // The length of the whole list. For the two mini puzzles the texts above are all ten
        // clues; the larger ones are checked by their length, their first clues and their last.
        std::size_t clues;
        std::vector<std::string> first; // the first clues of the list
        std::string last;
    } cases[] = {
        {"mini5.puz", 10, mini, "Cunning & crafty"},
        {"mini5.ipuz", 10, mini, "Cunning & crafty"},
        {"grand21.ipuz",
         148,
         {"Shrub for a garden hedge", "Tent support", "Took the bus"},
         "Driest"},
        {"rect15x13.puz", 66, {"Pouch in a plant or animal", "Petty quarrels"}, "Weep"},
    };
    xwdtest::TempEnv env;
    // One object loads all the puzzles in turn, so clues left over from the one before would show
    // up as a wrong count.
    TXwdProcs procs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray input = Fixture(c.file);
        ASSERT_FALSE(input.isEmpty());
        Report report;
        // The source format is chosen from the file's name, so the names in the table decide which
        // reader runs.
        const std::string xwd =
            ConvertBytes(input.toStdString(), KindOfName(c.file), FileKind::Xwd, "", report);
        // The ending is added to the full name, so mini5.puz and mini5.ipuz are written to
        // separate files.
        const QString path = env.path(QString::fromLatin1(c.file) + QStringLiteral(".xwd"));
        procstest::WriteFile(path, QByteArray::fromStdString(xwd));

        procs.LoadPuzzle(path);
        EXPECT_EQ(procs.PuzzleAuthor(), QStringLiteral("Ann Onym"));
        EXPECT_EQ(procs.PuzzleLanguage(), 0);
        const std::vector<std::string> list = xwd::ClueListTexts(procs.Puzzle);
        // Must stop the test on a mismatch: the range built below and back() rely on the list
        // being long enough.
        ASSERT_EQ(list.size(), c.clues);
        EXPECT_EQ(std::vector<std::string>(list.begin(),
                                           list.begin() + static_cast<long>(c.first.size())),
                  c.first);
        EXPECT_EQ(list.back(), c.last);
        // Choosing list line p selects the word whose clue index is p + 1.
        for (std::size_t p = 0; p < list.size(); ++p) {
            // Clue indexes start at 1 and list lines at 0. The square and direction found are
            // turned back into an index, which must be the one asked for; the result is tested
            // first because it may be empty.
            const auto hit = xwd::FindClue(procs.Puzzle, static_cast<int>(p) + 1);
            ASSERT_TRUE(hit);
            EXPECT_EQ(xwd::ClueOfSquare(procs.Puzzle, hit->square, hit->dir),
                      static_cast<int>(p) + 1);
        }
    }
}

} // namespace
