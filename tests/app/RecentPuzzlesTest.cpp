// The recent-puzzle items, saving before another puzzle is opened, Save and
// Revert.
#include "CheckSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

using namespace xwd;

namespace {

class RecentPuzzlesTest : public CheckingTest {
protected:
    static QString Entry(const QString &path) { return path + " /s"; }
    static void StoreSlots(const QStringList &values) {
        for (int i = 0; i < 3; ++i)
            WriteSetting(xwd::setting::HistoryPuzzles[i], values.value(i));
    }
    // Clicks recent item n with the boxes that follow recorded.
    Box ClickItem(int n, bool expectBox) {
        Box box;
        if (expectBox)
            AnswerBox(box);
        std::array{xwdtest::Child<QAction>(*form_, "History1"),
                   xwdtest::Child<QAction>(*form_, "History2"),
                   xwdtest::Child<QAction>(*form_, "History3")}[n - 1]
            ->trigger();
        if (expectBox) {
            EXPECT_TRUE(xwdtest::WaitFor([&] { return box.seen; }, kPatienceMs));
        }
        return box;
    }
};

// Rebuilding from the stored slots, with and without an open puzzle.
TEST_F(RecentPuzzlesTest, ItemsComeFromTheOpenPuzzleAndTheSlotsWithoutRepeats) {
    const QString dir = env_.root();
    const QString A = dir + "/A.xwd", B = dir + "/B.xwd", C = dir + "/C.xwd", a = dir + "/a.xwd";
    const struct {
        const char *name;
        QString current;    // CurrentPuzzle
        bool open;          // a puzzle is open
        QStringList stored; // the three slots before
        QStringList captions;
        QStringList after; // the three slots after
    } cases[] = {
        {"the open puzzle first, the others moved down",
         C,
         true,
         {Entry(A), Entry(B), ""},
         {"&1 C", "&2 A", "&3 B"},
         {Entry(C), Entry(A), Entry(B)}},
        {"a fourth puzzle pushes the oldest out",
         C,
         true,
         {Entry(A), Entry(B), Entry(dir + "/D.xwd")},
         {"&1 C", "&2 A", "&3 B"},
         {Entry(C), Entry(A), Entry(B)}},
        {"the open puzzle already listed moves up",
         A,
         true,
         {Entry(C), Entry(A), Entry(B)},
         {"&1 A", "&2 C", "&3 B"},
         {Entry(A), Entry(C), Entry(B)}},
        {"a path in other letter case is another file",
         A,
         true,
         {Entry(a), "", ""},
         {"&1 A", "&2 A"},
         {Entry(A), Entry(a), ""}},
        {"no puzzle open: the slots as stored, repeats once, the rest kept",
         C,
         false,
         {Entry(A), Entry(A), Entry(B)},
         {"&1 A", "&2 B"},
         {Entry(A), Entry(B), Entry(B)}},
        {"nothing stored, after items were shown", "", false, {"", "", ""}, {}, {"", "", ""}},
    };
    StartGame();
    EXPECT_FALSE(xwdtest::Child<QAction>(*form_, "N4")->isVisible());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteSetting(xwd::setting::CurrentPuzzle, c.current);
        StoreSlots(c.stored);
        xwdtest::DocumentAccess::SetOpen(Doc(), c.open);
        form_->RebuildRecentPuzzles();
        EXPECT_EQ(RecentCaptions(), c.captions);
        EXPECT_EQ(HistorySlots(), c.after);
        // The separator shows with the first item and stays.
        EXPECT_TRUE(xwdtest::Child<QAction>(*form_, "N4")->isVisible());
    }
}

TEST_F(RecentPuzzlesTest, StartWithoutAPuzzleListsTheSlotsAndOpensNothing) {
    const QString a = WritePuzzle("a.xwd"), b = WritePuzzle("b.xwd");
    WriteSetting(xwd::setting::CurrentPuzzle, a);
    StoreSlots({Entry(a), Entry(b), Entry(a)});
    StartGame();
    EXPECT_EQ(RecentCaptions(), (QStringList{"&1 A", "&2 B"}));
    EXPECT_TRUE(xwdtest::Child<QAction>(*form_, "N4")->isVisible());
    EXPECT_EQ(form_->ShownGrid(), nullptr);
    EXPECT_EQ(xwdtest::Child<QMenu>(*form_, "Puzzle1")
                  ->actions()
                  .indexOf(xwdtest::Child<QAction>(*form_, "History1")),
              7);
}

// C opened with A and B stored, then A from its item: A, C, B. Its item
// again does nothing.
TEST_F(RecentPuzzlesTest, OpeningFromAnItemMakesItTheFirst) {
    const QString a = WritePuzzle("a.xwd"), b = WritePuzzle("b.xwd"), c = WritePuzzle("c.xwd");
    QDir().mkpath(env_.path("elsewhere"));
    StoreSlots({Entry(a), Entry(b), ""});
    StartGame({c});
    EXPECT_EQ(RecentCaptions(), (QStringList{"&1 C", "&2 A", "&3 B"}));
    QDir::setCurrent(env_.path("elsewhere"));

    ClickItem(2, false);
    EXPECT_EQ(Doc().Path(), a);
    EXPECT_EQ(QDir::currentPath(), env_.root()) << "the puzzle's folder is the current one";
    EXPECT_EQ(form_->ShownGrid()->Window()->windowTitle(), "A - by Dud Iva");
    EXPECT_EQ(RecentCaptions(), (QStringList{"&1 A", "&2 C", "&3 B"}));
    EXPECT_EQ(HistorySlots(), (QStringList{Entry(a), Entry(c), Entry(b)}));
    EXPECT_EQ(ReadSetting(xwd::setting::CurrentPuzzle), a);

    const auto *grid = form_->ShownGrid();
    Doc().SetEntry(1, 1, 'Q');
    Doc().SetModified(true);
    ClickItem(1, false);
    EXPECT_EQ(form_->ShownGrid(), grid);
    EXPECT_EQ(Doc().Record().Entry(1, 1), 'Q');
    EXPECT_TRUE(Doc().Modified()) << "nothing saved either";
}

// A missing or damaged file is reported; the puzzle on screen stays usable
// with its own file.
TEST_F(RecentPuzzlesTest, FailedOpeningFromAnItemKeepsTheShownPuzzle) {
    const struct {
        const char *name;
        QByteArray content; // empty: no file at all
        const char *message;
    } cases[] = {
        {"deleted", {}, "Unable to locate this puzzle from path in history list."},
        {"ten bytes", QByteArray(10, 'x'), "Puzzle not in Wordlatch format or is corrupt."},
    };
    const QString a = WritePuzzle("a.xwd");
    const QString broken = env_.path("gone/b.xwd");
    StoreSlots({Entry(broken), "", ""});
    StartGame({a});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(env_.path("gone")).removeRecursively();
        if (!c.content.isEmpty()) {
            QDir().mkpath(env_.path("gone"));
            procstest::WriteFile(broken, c.content);
        }
        const auto *grid = form_->ShownGrid();
        Doc().SetEntry(1, 1, 'Q');
        Doc().SetModified(true);
        const PuzzleRecord before = Doc().Record();
        clips_.clear();
        const Box box = ClickItem(2, true);
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(clips_, QStringList{"WAVE_7"});
        EXPECT_EQ(form_->ShownGrid(), grid);
        EXPECT_EQ(Doc().Path(), a);
        EXPECT_EQ(procstest::Bytes(Doc().Record()), procstest::Bytes(before));
        // The letters were saved before the other puzzle was tried; saving
        // again still has its file.
        EXPECT_EQ(procstest::ReadFile(a), procstest::Bytes(before));
        Doc().SetEntry(1, 2, 'R');
        xwdtest::Child<QAction>(*form_, "Save1")->trigger();
        EXPECT_EQ(procstest::ReadFile(a), procstest::Bytes(Doc().Record()));
    }
}

// Unsaved letters are saved before another puzzle is loaded, by either
// command; when that save fails the other puzzle is not opened.
TEST_F(RecentPuzzlesTest, AnotherOpeningSavesTheModifiedPuzzleFirst) {
    enum Via { Solve, Item };
    for (const Via via : {Solve, Item}) {
        for (const bool saveFails : {false, true}) {
            SCOPED_TRACE(testing::Message() << (via == Solve ? "Solve" : "recent item")
                                            << (saveFails ? ", save fails" : ""));
            const QString a = WritePuzzle("a.xwd"), b = WritePuzzle("b.xwd");
            StoreSlots({Entry(b), "", ""});
            StartGame({a});
            Doc().SetEntry(1, 1, 'Q');
            Doc().SetModified(true);
            const PuzzleRecord changed = Doc().Record();
            if (saveFails)
                QFile::setPermissions(a, QFile::ReadOwner);
            Box box;
            if (via == Solve) {
                ChooseInSolveDialog(b, saveFails ? std::function<void()>([&] { AnswerBox(box); })
                                                 : std::function<void()>());
                xwdtest::Child<QAction>(*form_, "Solve1")->trigger();
            } else {
                if (saveFails)
                    AnswerBox(box);
                xwdtest::Child<QAction>(*form_, "History2")->trigger();
            }
            if (saveFails) {
                EXPECT_TRUE(xwdtest::WaitFor([&] { return box.seen; }, kPatienceMs));
                EXPECT_FALSE(box.text.isEmpty());
                EXPECT_EQ(Doc().Path(), a);
                EXPECT_EQ(procstest::Bytes(Doc().Record()), procstest::Bytes(changed));
                EXPECT_TRUE(Doc().Modified());
                QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner);
            } else {
                EXPECT_EQ(Doc().Path(), b);
                EXPECT_EQ(procstest::ReadFile(a), procstest::Bytes(changed));
            }
            TearDown();
        }
    }
}

TEST_F(RecentPuzzlesTest, SavingTwiceWritesTheSameFile) {
    const QString a = WritePuzzle("a.xwd");
    StartGame({a});
    Doc().SetEntry(2, 1, 'A');
    Doc().SetModified(true);
    xwdtest::Child<QToolButton>(*form_, "SaveBtn")->click();
    const QByteArray first = procstest::ReadFile(a);
    EXPECT_EQ(first, procstest::Bytes(Doc().Record()));
    EXPECT_FALSE(Doc().Modified());
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_EQ(procstest::ReadFile(a), first);
}

// The cue starts before the question whatever the answer; No changes nothing,
// Yes brings back the last save and ends the selection.
TEST_F(RecentPuzzlesTest, RevertAsksAfterItsCueAndRestoresTheLastSave) {
    const QString a = WritePuzzle("a.xwd");
    StartGame({a});
    Doc().SetEntry(1, 1, 'C');
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    const QByteArray saved = procstest::ReadFile(a);
    const struct {
        int soundMode;
        bool yes;
        QStringList clips;
    } cases[] = {
        {1, false, {"WAVE_1"}},
        {2, false, {"WAVE_6"}},
        {0, false, {}},
        {1, true, {"WAVE_1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.soundMode << (c.yes ? " Yes" : " No"));
        GridWindow *grid = form_->ShownGrid();
        xwdtest::DocumentAccess::SetHelpTaken(Doc(), true);
        grid->SelectSquare(Side(), 0, Qt::LeftButton); // (2, 1) across
        Doc().SetEntry(2, 1, 'Z');
        Doc().SetModified(true);
        ASSERT_FALSE(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->text().isEmpty());
        const PuzzleRecord changed = Doc().Record();
        Game().Sounds().Mode = c.soundMode;
        clips_.clear();
        QString question;
        QStringList clipsBefore;
        xwdtest::AnswerNextModal([&](QWidget *w) {
            auto *mb = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(mb, nullptr);
            question = mb->text();
            clipsBefore = clips_;
            mb->button(c.yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        xwdtest::Child<QAction>(*form_, "ReverttoSaved1")->trigger();
        EXPECT_EQ(question, "Discard all recent changes and return to last saved puzzle?");
        EXPECT_EQ(clipsBefore, c.clips);
        if (!c.yes) {
            EXPECT_EQ(procstest::Bytes(Doc().Record()), procstest::Bytes(changed));
            EXPECT_TRUE(Doc().Modified());
            EXPECT_TRUE(grid->HasSelection());
            continue;
        }
        EXPECT_EQ(procstest::Bytes(Doc().Record()), saved);
        EXPECT_FALSE(Doc().Modified());
        EXPECT_FALSE(grid->HasSelection());
        EXPECT_TRUE(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->text().isEmpty());
        EXPECT_TRUE(
            form_->ShownClues()->findChild<QListWidget *>("ClueList")->selectedItems().isEmpty());
        EXPECT_TRUE(Doc().HelpTaken()) << "reverting keeps the flag";
        EXPECT_EQ(procstest::ReadFile(a), saved);
    }
}

// The file deleted or damaged since the last save: the failure is shown and
// the player's letters stay, on screen and in memory.
TEST_F(RecentPuzzlesTest, RevertWhoseReloadFailsKeepsTheLetters) {
    const QString a = WritePuzzle("a.xwd");
    StartGame({a});
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "damaged");
        if (deleted)
            QFile::remove(a);
        else
            procstest::WriteFile(a, QByteArray(10, 'x'));
        Doc().SetEntry(1, 1, 'C');
        Doc().SetModified(true);
        form_->ShownGrid()->Repaint();
        const PuzzleRecord before = Doc().Record();
        const QImage shown = form_->ShownGrid()->CanvasImage();
        Box question, failure;
        xwdtest::AnswerNextModal([&](QWidget *w) {
            AnswerBox(failure);
            qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
        });
        xwdtest::Child<QAction>(*form_, "ReverttoSaved1")->trigger();
        EXPECT_TRUE(xwdtest::WaitFor([&] { return failure.seen; }, kPatienceMs));
        EXPECT_FALSE(failure.text.isEmpty());
        EXPECT_EQ(procstest::Bytes(Doc().Record()), procstest::Bytes(before));
        EXPECT_TRUE(Doc().Modified());
        EXPECT_EQ(form_->ShownGrid()->CanvasImage(), shown);
    }
}

} // namespace
