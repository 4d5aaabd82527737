// Two copies of the real program on one puzzle file, on the virtual X
// display: the first saves its letter; the second's save then asks, Cancel
// leaves the first one's file byte for byte, and Save Anyway writes. Runs
// only where XWD_TEST_DISPLAY names a display (scripts/test.sh starts one).
#include "DisplaySupport.h"
#include "TestSupport.h"
#include "model/PuzzleRecord.h"

#include <QFile>
#include <cstddef>

using namespace xwd;

namespace {

class TwoGamesOnDisplay : public GridDisplayTest {
protected:
    void TearDown() override {
        if (second_.state() != QProcess::NotRunning) {
            second_.kill();
            second_.waitForFinished(3000);
        }
        GridDisplayTest::TearDown();
    }
    QByteArray File() const {
        QFile f(puzzle_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The letter of square (x, y) in the file, 0 when it cannot be read.
    char FileEntry(int x, int y) const {
        const QByteArray bytes = File();
        const qsizetype at = qsizetype(offsetof(PuzzleRecord, Entries)) + (x - 1) * 23 + (y - 1);
        return bytes.size() == qsizetype(sizeof(PuzzleRecord)) ? bytes.at(at) : 0;
    }
    // Types letter into square (2, 1) of the game's window, then Ctrl+S.
    void TypeAndSave(const QString &window, const char *letter) {
        Xdo({"windowraise", window});
        const QImage img = ShotUntil(window, [this](const QImage &i) { return FindSmallGrid(i); });
        ASSERT_TRUE(FindSmallGrid(img)) << "no grid on the window";
        ClickAt(window, Centre(2, 1).x(), Centre(2, 1).y());
        Xdo({"type", letter});
        Xdo({"key", "ctrl+s"});
    }
    // The changed-file question of the second game, once it is up.
    QString Question() { return FindWindow(second_, "Wordlatch 5 Game", 15000); }
    bool QuestionGone() {
        return Run("xdotool",
                   {"search", "--all", "--onlyvisible", "--pid",
                    QString::number(second_.processId()), "--name", "^Wordlatch 5 Game$"})
            .trimmed()
            .isEmpty();
    }
    void Answer(const QString &box, const char *key) {
        Xdo({"windowactivate", "--sync", box});
        Xdo({"key", key});
    }

    xwdtest::TempEnv env_;
    QString puzzle_ = env_.path("Mini.xwd");
    QProcess second_;
};

TEST_F(TwoGamesOnDisplay, TheSecondSaveAsksAndCancelKeepsTheFirstOnesFile) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(XWD_TEST_DATA_DIR "/Mini.xwd"), puzzle_));
    QString first, second;
    ASSERT_NO_FATAL_FAILURE(StartGameWindow(env_.root(), {puzzle_}, first, 15000));
    ASSERT_TRUE(StartGame(second_, env_.root(), {puzzle_}));
    second = FindWindow(second_, "Wordlatch 5 Game Edition", 15000);
    ASSERT_FALSE(second.isEmpty()) << "the second game's window did not appear";
    // Both have read the file before either saves.
    const auto hasGrid = [this](const QImage &i) { return FindSmallGrid(i); };
    ASSERT_TRUE(hasGrid(ShotUntil(second, hasGrid))) << "the second game shows no grid";

    ASSERT_NO_FATAL_FAILURE(TypeAndSave(first, "l"));
    ASSERT_TRUE(Until([&] { return FileEntry(2, 1) == 'L'; })) << "the first game did not save";
    const QByteArray firsts = File();

    ASSERT_NO_FATAL_FAILURE(TypeAndSave(second, "x"));
    QString box = Question();
    ASSERT_FALSE(box.isEmpty()) << "the second game saved without asking";
    Keep(Shot(box), "changed-file-question");
    Answer(box, "Escape");
    ASSERT_TRUE(Until([&] { return QuestionGone(); }));

    // Asked again: the cancelled save has ended, and wrote nothing.
    Xdo({"windowactivate", "--sync", second});
    Xdo({"key", "ctrl+s"});
    box = Question();
    ASSERT_FALSE(box.isEmpty()) << "the second save did not ask";
    EXPECT_EQ(File(), firsts) << "Cancel wrote into the file";

    Answer(box, "alt+s"); // Save Anyway
    EXPECT_TRUE(Until([&] { return FileEntry(2, 1) == 'X'; })) << "Save Anyway wrote nothing";
    EXPECT_EQ(File().size(), qsizetype(sizeof(PuzzleRecord)));
}

} // namespace
