// Another program changes the open puzzle's file: every save (the Save
// command, closing, opening another puzzle, Start Over) asks first, and
// Save Anyway, Reload and Cancel do what they say.
#include "CheckSupport.h"

#include <QPointer>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

using namespace xwd;

namespace {

// What the other program writes: the same puzzle with other letters.
PuzzleRecord OtherLetters() {
    PuzzleRecord rec =
        xwd::MakePuzzle({"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"}, {}, "Dud Iva|0");
    rec.Entry(1, 1) = 'Q';
    rec.Entry(2, 1) = 'Q';
    return rec;
}

// Answers every message box that comes up with the next of `answers`: the
// object name of one of the changed-file question's buttons, or "Yes" or
// "No"; records each box's object name and text. A box beyond the answers
// is closed and recorded.
class BoxAnswers {
public:
    explicit BoxAnswers(QStringList answers) : answers_(std::move(answers)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerBox(); });
        timer_.start();
    }
    QStringList Asked, Texts;

private:
    void AnswerBox() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == last_)
            return;
        last_ = box;
        Asked << box->objectName();
        Texts << box->text();
        const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
        if (auto *named = box->findChild<QAbstractButton *>(answer))
            named->click();
        else if (answer == "Yes" || answer == "No")
            box->button(answer == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
        else
            box->reject();
    }
    QStringList answers_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

class ChangedPuzzleFile : public CheckingTest {
protected:
    void SetUp() override {
        a_ = WritePuzzle("a.xwd");
        StartGame({a_});
        ASSERT_NE(form_->ShownGrid(), nullptr);
        TypeLetter();
    }
    // The player's letter, not saved yet.
    void TypeLetter() {
        Doc().SetEntry(1, 1, 'C');
        Doc().SetModified(true);
    }
    // The other program rewrites the file in place with other letters, then
    // puts its modification time back: only the bytes tell.
    void RewriteKeepingTheTime() {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(a_).constData(), &before), 0);
        QFile f(a_);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(procstest::Bytes(OtherLetters())), qint64(sizeof(PuzzleRecord)));
        f.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(a_).constData(), times, 0), 0);
    }
    // The other program saves as this game does: a new file renamed over it.
    void ReplaceByRename() {
        const QString fresh = env_.path("fresh.xwd");
        procstest::WriteFile(fresh, procstest::Bytes(OtherLetters()));
        ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(a_).constData()),
                  0);
    }
    QString Question() const {
        return QStringLiteral("The puzzle file %1 was changed by another program since it was "
                              "opened.")
            .arg(a_);
    }
    QByteArray File() const { return procstest::ReadFile(a_); }
    QByteArray Record() const { return procstest::Bytes(Doc().Record()); }
    // Once the file is as this game last saw it, a save writes at once.
    void ExpectTheNextSaveWritesWithoutAsking(char letter) {
        Doc().SetEntry(1, 1, letter);
        Doc().SetModified(true);
        BoxAnswers none({});
        xwdtest::Child<QAction>(*form_, "Save1")->trigger();
        EXPECT_EQ(none.Asked, QStringList());
        EXPECT_EQ(File(), Record());
    }

    QString a_;
};

TEST_F(ChangedPuzzleFile, TheSaveAsksWhenTheFileIsNotAsLastSeen) {
    const QByteArray base = File();
    const struct {
        const char *name;
        std::function<void()> change;
        bool asks;
    } cases[] = {
        {"untouched", [] {}, false},
        {"rewritten in place, its time put back", [this] { RewriteKeepingTheTime(); }, true},
        {"replaced by another file", [this] { ReplaceByRename(); }, true},
        // The bytes are what this game saw: a save loses nothing of theirs.
        {"only its time changed",
         [this] {
             const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
             ::utimensat(AT_FDCWD, QFile::encodeName(a_).constData(), times, 0);
         },
         false},
        {"replaced by a copy of the same bytes",
         [this, &base] {
             const QString copy = env_.path("copy.xwd");
             procstest::WriteFile(copy, base);
             const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
             ::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0);
             ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(a_).constData());
         },
         false},
        {"made longer",
         [this] {
             QFile f(a_);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("more");
         },
         true},
        {"deleted", [this] { QFile::remove(a_); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        procstest::WriteFile(a_, base);
        Doc().LoadPuzzle(a_); // what this game has seen of the file
        TypeLetter();
        c.change();
        const QByteArray changed = File();
        BoxAnswers answers({"CancelBtn"});
        xwdtest::Child<QAction>(*form_, "Save1")->trigger();
        if (!c.asks) {
            EXPECT_EQ(answers.Asked, QStringList());
            EXPECT_EQ(File(), Record());
            EXPECT_FALSE(Doc().Modified());
            continue;
        }
        EXPECT_EQ(answers.Asked, QStringList{"ChangedFileBox"});
        EXPECT_EQ(answers.Texts.value(0), Question());
        // Cancel: nothing written, the letters kept and still to be saved.
        EXPECT_EQ(File(), changed);
        EXPECT_EQ(Doc().Record().Entry(1, 1), 'C');
        EXPECT_TRUE(Doc().Modified());
    }
}

TEST_F(ChangedPuzzleFile, SaveAnywayWritesAndTheNextSaveAsksNoMore) {
    ReplaceByRename();
    {
        BoxAnswers answers({"SaveAnywayBtn"});
        xwdtest::Child<QAction>(*form_, "Save1")->trigger();
        EXPECT_EQ(answers.Asked, QStringList{"ChangedFileBox"});
    }
    EXPECT_EQ(File(), Record());
    EXPECT_EQ(File().at(offsetof(PuzzleRecord, Entries)), 'C');
    EXPECT_FALSE(Doc().Modified());

    ExpectTheNextSaveWritesWithoutAsking('D');
}

TEST_F(ChangedPuzzleFile, ReloadLoadsTheFileOnlyAfterASecondYes) {
    RewriteKeepingTheTime();
    const QByteArray theirs = File();
    {
        BoxAnswers answers({"ReloadBtn", "No"});
        xwdtest::Child<QAction>(*form_, "Save1")->trigger();
        EXPECT_EQ(answers.Asked, (QStringList{"ChangedFileBox", "ReloadBox"}));
    }
    EXPECT_EQ(File(), theirs);
    EXPECT_EQ(Doc().Record().Entry(1, 1), 'C');
    EXPECT_TRUE(Doc().Modified());

    QTest::mouseClick(form_->ShownGrid(), Qt::LeftButton, {},
                      QPoint(Side() * 3 / 2, Side() / 2)); // 1 Across
    ASSERT_FALSE(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->text().isEmpty());
    BoxAnswers answers({"ReloadBtn", "Yes"});
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_EQ(answers.Asked, (QStringList{"ChangedFileBox", "ReloadBox"}));
    EXPECT_EQ(File(), theirs);
    EXPECT_EQ(Record(), theirs);
    EXPECT_FALSE(Doc().Modified());
    ASSERT_NE(form_->ShownGrid(), nullptr);
    EXPECT_FALSE(form_->ShownGrid()->HasSelection());
    EXPECT_EQ(xwdtest::Child<ShadowLabel>(*form_, "ClueBar")->text(), QString())
        << "the clue of a word no longer selected";
    ExpectTheNextSaveWritesWithoutAsking('C');
}

// Closing, opening another puzzle and Start Over save too: each asks, and
// Cancel stops it with nothing written.
TEST_F(ChangedPuzzleFile, EverySaveAsks) {
    ReplaceByRename();
    const QByteArray theirs = File();
    {
        BoxAnswers answers({"CancelBtn"});
        form_->close();
        EXPECT_EQ(answers.Asked, QStringList{"ChangedFileBox"});
        EXPECT_TRUE(form_->isVisible()) << "closing would lose the letters";
        EXPECT_EQ(File(), theirs);
    }
    {
        const QString b = WritePuzzle("b.xwd");
        BoxAnswers answers({"CancelBtn"});
        ChooseInSolveDialog(b);
        xwdtest::Child<QAction>(*form_, "Solve1")->trigger();
        EXPECT_EQ(answers.Asked, QStringList{"ChangedFileBox"});
        EXPECT_EQ(Doc().Path(), a_) << "the other puzzle was opened";
        EXPECT_EQ(File(), theirs);
    }
    {
        BoxAnswers answers({"CancelBtn"});
        Score("StartOverBtn");
        EXPECT_EQ(answers.Asked, QStringList{"ChangedFileBox"});
        EXPECT_EQ(File(), theirs);
        EXPECT_EQ(Doc().Record().Entry(1, 1), 0) << "the grid is emptied all the same";
        EXPECT_TRUE(Doc().Modified()) << "the emptied grid is still to be saved";
    }
    BoxAnswers answers({"SaveAnywayBtn"});
    form_->close();
    EXPECT_EQ(answers.Asked, QStringList{"ChangedFileBox"});
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(File(), Record());
}

} // namespace
