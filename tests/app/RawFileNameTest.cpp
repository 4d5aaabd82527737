// A puzzle whose file name is not UTF-8, named on the command line: the real
// main window opens it, saves into that very file, reverts from it, reopens
// it from the recent items and shows the name with U+FFFD for the byte.
#include "CheckSupport.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace xwd;

namespace {

class RawFileNameTest : public CheckingTest {
protected:
    QString folder_ = env_.path("p");
    bool made_ = QDir().mkdir(folder_);
    // The Latin-1 byte of e acute, as a file manager of a Latin-1 system names it.
    QByteArray bytes_ = QFile::encodeName(folder_) + "/caf\xE9.xwd";

    void WritePuzzleBytes() {
        const PuzzleRecord rec =
            xwd::MakePuzzle({"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"}, {}, "Dud Iva|0");
        const int fd = ::open(bytes_.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray data = procstest::Bytes(rec);
        ASSERT_EQ(::write(fd, data.constData(), data.size()), data.size());
        ::close(fd);
    }
    QByteArray FileBytes() const {
        QFile f;
        QString why;
        return OpenFileByBytes(f, DecodeFileName(bytes_), QIODevice::ReadOnly, why) ? f.readAll()
                                                                                    : QByteArray();
    }
    // Starts the game with args; a box the opening shows (its failure) is
    // closed and its text returned, so that a failed opening fails the test
    // instead of waiting for ever.
    std::string StartAndCollectBoxes(const QStringList &args) {
        return CollectBoxes([&] { StartGame(args); });
    }
    // Runs action; the text of every box it shows, each closed.
    static std::string CollectBoxes(const std::function<void()> &action) {
        QStringList boxes;
        QTimer guard;
        guard.setInterval(10);
        QObject::connect(&guard, &QTimer::timeout, [&boxes] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        guard.start();
        action();
        return boxes.join(" | ").toStdString();
    }
    // Types letter into square (1, 1) of the grid window.
    void TypeAtFirstSquare(char letter) {
        GridWindow *grid = form_->ShownGrid();
        grid->SelectSquare(0, 0, Qt::LeftButton);
        const QString text(QChar::fromLatin1(letter));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
        QApplication::sendEvent(grid, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
        QApplication::sendEvent(grid, &release);
        QCoreApplication::processEvents();
    }
};

TEST_F(RawFileNameTest, OpensSavesAndRevertsTheFileItNames) {
    WritePuzzleBytes();
    // As the program's entry decodes it; relative to the current folder.
    ASSERT_EQ(StartAndCollectBoxes({DecodeFileName("p/caf\xE9.xwd")}), "");
    ASSERT_NE(form_->ShownClues(), nullptr) << "the puzzle did not open";
    EXPECT_GT(form_->ShownClues()->findChild<QListWidget *>("ClueList")->count(), 0);
    EXPECT_EQ(form_->ShownGrid()->Window()->windowTitle(),
              QStringLiteral("CAF\uFFFD - by Dud Iva"));
    EXPECT_EQ(RecentCaptions().value(0), QStringLiteral("&1 CAF\uFFFD"));

    TypeAtFirstSquare('x');
    ASSERT_EQ(Doc().Record().Entry(1, 1), 'X');
    ASSERT_TRUE(Doc().Modified());
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_FALSE(Doc().Modified());
    const QByteArray saved = procstest::Bytes(Doc().Record());
    EXPECT_EQ(FileBytes(), saved);
    EXPECT_EQ(xwdtest::EntryBytes(folder_), QList<QByteArray>{"caf\xE9.xwd"})
        << "no file of another name (U+FFFD) and no temporary file";

    TypeAtFirstSquare('q');
    ASSERT_EQ(Doc().Record().Entry(1, 1), 'Q');
    xwdtest::AnswerNextModal(
        [](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
    xwdtest::Child<QAction>(*form_, "ReverttoSaved1")->trigger();
    EXPECT_EQ(procstest::Bytes(Doc().Record()), saved);
    EXPECT_FALSE(Doc().Modified());
}

// The recent items keep the name's bytes, in the settings file too, so an
// item reopens that very file at the next start.
TEST_F(RawFileNameTest, ARecentItemReopensTheFileItNames) {
    WritePuzzleBytes();
    ASSERT_EQ(StartAndCollectBoxes({DecodeFileName(bytes_)}), "");
    EXPECT_TRUE(procstest::ReadFile(env_.settingsFile()).contains("\"" + bytes_ + " /s\""));

    TearDown(); // the game ends; the next one starts without a puzzle
    ASSERT_EQ(StartAndCollectBoxes({}), "");
    EXPECT_EQ(RecentCaptions().value(0), QStringLiteral("&1 CAF\uFFFD"));
    EXPECT_EQ(CollectBoxes([&] { xwdtest::Child<QAction>(*form_, "History1")->trigger(); }), "");
    ASSERT_NE(form_->ShownGrid(), nullptr) << "the item opened nothing";
    EXPECT_EQ(EncodeFileName(Doc().Path()), bytes_);
    EXPECT_EQ(form_->ShownGrid()->Window()->windowTitle(),
              QStringLiteral("CAF\uFFFD - by Dud Iva"));
    EXPECT_EQ(procstest::Bytes(Doc().Record()), FileBytes());
}

TEST_F(RawFileNameTest, AFailedSaveIsShownAndKeepsTheOldFile) {
    WritePuzzleBytes();
    const QByteArray before = FileBytes();
    ASSERT_EQ(StartAndCollectBoxes({DecodeFileName(bytes_)}), "");
    ASSERT_NE(form_->ShownGrid(), nullptr) << "the puzzle did not open";
    TypeAtFirstSquare('x');
    Box box;
    {
        procstest::FileSizeLimit limit(4096);
        AnswerBox(box, kPatienceMs);
        xwdtest::Child<QAction>(*form_, "Save1")->trigger();
        EXPECT_TRUE(xwdtest::WaitFor([&] { return box.seen; }, kPatienceMs));
    }
    EXPECT_EQ(box.text, QStringLiteral("Cannot save the puzzle file %1: File too large.")
                            .arg(folder_ + QStringLiteral("/caf\uFFFD.xwd")));
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(Doc().Modified());
    EXPECT_EQ(xwdtest::EntryBytes(folder_), QList<QByteArray>{"caf\xE9.xwd"});
}

} // namespace
