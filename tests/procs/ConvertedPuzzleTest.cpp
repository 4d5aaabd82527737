// A crossword converted from the other formats opens in the game, and its
// clue list shows the clues in the order of the grid.
#include "ProcsSupport.h"
#include "convert/Convert.h"
#include "procs/PuzzleDocument.h"

#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

using namespace xwd::convert;

// The converter's own test puzzles (tests/data/).
QByteArray Fixture(const char *name) {
    QFile f(QStringLiteral(XWD_TEST_PUZZLES_DIR "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ConvertedPuzzle, OpensInTheGameWithItsCluesInOrder) {
    const std::vector<std::string> mini = {"Where a pig lives",
                                           "Riders\x92 heel prods",
                                           "Like music written in a key",
                                           "\x93"
                                           "Gross!\x94 in a child\x92s \"words\"",
                                           "Kettle\x92s outlet",
                                           "Weep loudly",
                                           "Golfer\x92s peg",
                                           "Sixteenth of a pound",
                                           "Stop pedal in a coup\xE9",
                                           "Crafty & cunning"};
    // The 21 by 21 .ipuz holds the bundled Grand puzzle.
    QFile grandFile(QStringLiteral(XWD_TEST_DATA_DIR "/Grand.xwd"));
    ASSERT_TRUE(grandFile.open(QIODevice::ReadOnly));
    const std::vector<std::string> grand =
        xwd::ClueListTexts(RecordFromBytes(grandFile.readAll().toStdString()));
    const struct {
        const char *file;
        QString author;
        std::vector<std::string> clues;
    } cases[] = {
        {"mini.puz", QStringLiteral("Ren\u00e9e Setter"), mini},
        {"mini.ipuz", QStringLiteral("Ren\u00e9e Setter"), mini},
        {"grand21.ipuz", QStringLiteral("Wordlatch Setters"), grand},
        {"wide.puz",
         QStringLiteral("Ann Setter"),
         {"Kettle part", "Cry hard", "Boot prods", "Tonal", "Icky", "Golf peg", "Weight",
          "Stop pedal", "Cunning"}},
    };
    xwdtest::TempEnv env;
    PuzzleDocument procs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray input = Fixture(c.file);
        ASSERT_FALSE(input.isEmpty());
        Report report;
        const std::string xwd =
            ConvertBytes(input.toStdString(), KindOfName(c.file), FileKind::Xwd, "", report);
        const QString path = env.path(QString::fromLatin1(c.file) + QStringLiteral(".xwd"));
        procstest::WriteFile(path, QByteArray::fromStdString(xwd));

        procs.LoadPuzzle(path);
        EXPECT_EQ(procs.Author(), c.author);
        EXPECT_EQ(procs.Language(), 0);
        const std::vector<std::string> list = xwd::ClueListTexts(procs.Record());
        EXPECT_EQ(list, c.clues);
        // Choosing list line p selects the word whose clue index is p + 1.
        for (std::size_t p = 0; p < list.size(); ++p) {
            const auto hit = xwd::FindClue(procs.Record(), static_cast<int>(p) + 1);
            ASSERT_TRUE(hit);
            EXPECT_EQ(xwd::ClueOfSquare(procs.Record(), hit->square, hit->dir),
                      static_cast<int>(p) + 1);
        }
    }
}

} // namespace
