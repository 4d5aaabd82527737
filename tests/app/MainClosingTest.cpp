// Saving and closing, also while the save's progress display lets other
// commands run.
#include "MainSupport.h"

#include "platform/ProgramClock.h"
#include "platform/SettingNames.h"
#include <QProgressBar>

using namespace xwd;

namespace {

QByteArray RecordBytes(const PuzzleDocument &doc) { return procstest::Bytes(doc.Record()); }

} // namespace

TEST_F(MainWindowTest, SaveShowsProgressThenWritesTheRecord) {
    const QString a = WritePuzzle("a.xwd");
    Start({a});
    Doc().SetEntry(1, 1, 'C');
    Doc().SetModified(true);
    bool barShown = false;
    int barLeft = -1;
    xwdtest::ManualClock manual;
    ProgramTimer probe;
    QObject::connect(&probe, &ProgramTimer::timeout, [&] {
        if (xwdtest::Child<QProgressBar>(*form_, "ProgBar")->isVisible()) {
            barShown = true;
            barLeft = xwdtest::Child<QProgressBar>(*form_, "ProgBar")->x();
        }
    });
    probe.start(20);
    const qint64 t0 = ProgramTime::NowMs();
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_EQ(ProgramTime::NowMs() - t0, 600) << "ten steps of 50 ms, then 100 ms";
    EXPECT_TRUE(barShown);
    EXPECT_EQ(barLeft, (form_->MainClientWidth - 100) / 2);
    EXPECT_FALSE(xwdtest::Child<QProgressBar>(*form_, "ProgBar")->isVisible());
    EXPECT_EQ(procstest::ReadFile(a), RecordBytes(Doc()));
    EXPECT_FALSE(Doc().Modified());
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesSavesWithoutAsking) {
    const QString a = WritePuzzle("a.xwd");
    Start({a});
    Doc().SetEntry(1, 1, 'C');
    Doc().SetModified(true);
    xwdtest::Child<QAction>(*form_, "Exit1")->trigger();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(procstest::ReadFile(a), RecordBytes(Doc()));
    EXPECT_FALSE(Doc().Modified());
}

// Closing must not lose the player's work: a failed save keeps the window
// open, and once the cause is gone closing saves and closes.
TEST_F(MainWindowTest, FailedSaveAtClosingKeepsTheWindowOpen) {
    const QString a = WritePuzzle("a.xwd");
    const QByteArray original = procstest::ReadFile(a);
    Start({a});
    Doc().SetEntry(1, 1, 'C');
    Doc().SetModified(true);
    QFile::setPermissions(a, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    Box box;
    AnswerBox(box, 4000);
    form_->close();
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(box.text.isEmpty());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(Doc().Modified());
    EXPECT_EQ(procstest::ReadFile(a), original);

    QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                 QFile::ReadOther);
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(procstest::ReadFile(a), RecordBytes(Doc()));
}

// While the progress display waits, the player may type, press Save again or
// close the window: the save writes the record as it is at its end, once, and
// the window closes only after it.
TEST_F(MainWindowTest, CommandsDuringTheSaveProgressAreSafe) {
    const QString a = WritePuzzle("a.xwd");
    Start({a});
    Doc().SetModified(true);
    xwdtest::ManualClock manual;
    bool visibleAfterClose = false;
    qint64 secondSaveMs = -1;
    ProgramTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &ProgramTimer::timeout, [&] {
        Doc().SetEntry(1, 1, 'C'); // typed while the bar runs
        const qint64 t = ProgramTime::NowMs();
        xwdtest::Child<QAction>(*form_, "Save1")->trigger(); // returns at once
        secondSaveMs = ProgramTime::NowMs() - t;
        form_->close();
        visibleAfterClose = form_->isVisible();
    });
    during.start(150);
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(secondSaveMs, 0) << "the second save waited";
    EXPECT_EQ(procstest::ReadFile(a), RecordBytes(Doc()));
    EXPECT_EQ(procstest::ReadFile(a).at(offsetof(PuzzleRecord, Entries)), 'C');
    EXPECT_TRUE(xwdtest::WaitFor([&] { return !form_->isVisible(); }));
}

TEST_F(MainWindowTest, OpeningDuringTheSaveProgressWaitsForTheSave) {
    const QString a = WritePuzzle("a.xwd");
    Start({a});
    Doc().SetEntry(1, 1, 'C');
    Doc().SetModified(true);
    xwdtest::ManualClock manual;
    bool dialogDuringSave = true;
    ProgramTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &ProgramTimer::timeout, [&] {
        xwdtest::Child<QToolButton>(*form_, "OpenBtn")->click();
        dialogDuringSave = QApplication::activeModalWidget() != nullptr;
    });
    during.start(150);
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_FALSE(dialogDuringSave);
    EXPECT_EQ(procstest::ReadFile(a), RecordBytes(Doc()));
    bool dialogAfterSave = false;
    xwdtest::AnswerNextModal([&](QWidget *w) {
        dialogAfterSave = qobject_cast<QFileDialog *>(w) != nullptr;
        static_cast<QDialog *>(w)->reject();
    });
    EXPECT_TRUE(xwdtest::WaitFor([&] { return dialogAfterSave; }));
}

TEST_F(MainWindowTest, RecentItemChosenDuringTheSaveProgressOpensAfterTheSave) {
    const QString a = WritePuzzle("a.xwd");
    const QString b = WritePuzzle("b.xwd");
    WriteSetting(xwd::setting::HistoryPuzzle1, b + " /s");
    Start({a});
    ASSERT_TRUE(xwdtest::Child<QAction>(*form_, "History2")->isVisible());
    Doc().SetEntry(1, 1, 'C');
    Doc().SetModified(true);
    xwdtest::ManualClock manual;
    QString openDuringSave;
    ProgramTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &ProgramTimer::timeout, [&] {
        xwdtest::Child<QAction>(*form_, "History2")->trigger();
        openDuringSave = Doc().Path();
    });
    during.start(150);
    xwdtest::Child<QAction>(*form_, "Save1")->trigger();
    EXPECT_EQ(openDuringSave, a);
    EXPECT_EQ(procstest::ReadFile(a), RecordBytes(Doc()));
    EXPECT_TRUE(xwdtest::WaitFor([&] { return Doc().Path() == b; }));
}
