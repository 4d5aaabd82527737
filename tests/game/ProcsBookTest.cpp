/*
 * Checks how UnpackPuzzleBook splits WordlatchPuzzles.book, a run of puzzle records laid end to
 * end, into files named line by line in WordlatchPuzzles.list. Each test writes the pair under
 * relative names, runs the unpacking and looks at the files, the FirstTime setting and the record
 * in memory. Success removes the pair and sets FirstTime to 1; a failure throws and leaves the
 * book in place for another try.
 */
#include "ProcsSupport.h"
#include "XwdErrors.h"
#include "XwdGameProcsUnit.h"
#include "XwdSettings.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using procstest::Bytes;
using procstest::NoisyRecord;
using procstest::ReadFile;
using procstest::WriteFile;

class ProcsBook : public ::testing::Test {
protected:
    // Declared before procs_, so the environment is set up before the object under test and
    // outlives it.
    xwdtest::TempEnv env_;
    TXwdProcs procs_;
    // Each record is made from its own number, so a file holding the wrong one can be told apart.
    QByteArray records[3] = {Bytes(NoisyRecord(21)), Bytes(NoisyRecord(22)),
                             Bytes(NoisyRecord(23))};

    // Joins the first count records with nothing between them; count may be at most 3, the size of
    // the array.
    void WriteBook(const QByteArray &list, int count = 3) {
        QByteArray book;
        for (int i = 0; i < count; ++i)
            book += records[i];
        WriteFile("WordlatchPuzzles.book", book);
        WriteFile("WordlatchPuzzles.list", list);
    }
    bool BookKept() const {
        return QFileInfo::exists("WordlatchPuzzles.book") &&
               QFileInfo::exists("WordlatchPuzzles.list");
    }
};

TEST_F(ProcsBook, SplitsTheBookIntoItsFiles) {
    // The list mixes both line endings and has four names for three records, so the spare name
    // must be passed over without creating a file.
    WriteBook("Mini.xwd\r\nSunday.xwd\nsub/Deep.xwd\nextra.xwd\n");
    QDir().mkdir("sub");
    WriteFile("Sunday.xwd", "an older copy");
    procs_.PuzzleModified = true;
    procs_.UnpackPuzzleBook();
    EXPECT_EQ(ReadFile("Mini.xwd"), records[0]);
    EXPECT_EQ(ReadFile("Sunday.xwd"), records[1]);
    EXPECT_EQ(ReadFile("sub/Deep.xwd"), records[2]);
    EXPECT_FALSE(QFileInfo::exists("extra.xwd"));
    EXPECT_FALSE(QFileInfo::exists("WordlatchPuzzles.book"));
    EXPECT_FALSE(QFileInfo::exists("WordlatchPuzzles.list"));
    EXPECT_EQ(ReadSetting("FirstTime", 0), 1);
    EXPECT_TRUE(procs_.PuzzleModified) << "the unpacking is no save of the player's puzzle";
    EXPECT_EQ(Bytes(procs_.Puzzle), records[2]) << "the record holds the last book record";
}

TEST_F(ProcsBook, WithoutABookNothingHappens) {
    WriteFile("WordlatchPuzzles.list", "a.xwd\n");
    procs_.UnpackPuzzleBook();
    EXPECT_TRUE(QFileInfo::exists("WordlatchPuzzles.list"));
    // Compares the absence of the whole settings file, as reading FirstTime with a default could
    // not tell an unwritten value from a stored 0.
    EXPECT_FALSE(QFileInfo::exists(env_.settingsFile())) << "FirstTime was written";
}

TEST_F(ProcsBook, FailuresStopItAndKeepTheBook) {
    const struct {
        QByteArray list;
        int count;
        const char *why;
    } cases[] = {
        {"a.xwd\n../x.xwd\nc.xwd\n", 3, "a parent folder"},
        {"a.xwd\n/tmp/x.xwd\nc.xwd\n", 3, "an absolute path"},
        {"a.xwd\nsub/../../x.xwd\nc.xwd\n", 3, "a parent folder further in"},
        {"a.xwd\n\nc.xwd\n", 3, "an empty line"},
        {"a.xwd\nb.xwd\n", 3, "a list shorter than the book"},
    };
    // The first name, a.xwd, is good in all five cases and the trouble comes later, so a missing
    // a.xwd shows that the list is checked before anything is written.
    for (const auto &c : cases) {
        WriteBook(c.list, c.count);
        const QByteArray record = Bytes(procs_.Puzzle);
        EXPECT_THROW(procs_.UnpackPuzzleBook(), EXwdError) << c.why;
        EXPECT_TRUE(BookKept()) << c.why;
        EXPECT_FALSE(QFileInfo::exists("a.xwd"))
            << c.why << ": unpacked before the list was checked";
        // A file of that name may already be there for other reasons, so it counts only if it
        // holds the second record, the one the list would send there.
        EXPECT_FALSE(QFileInfo::exists("/tmp/x.xwd") && ReadFile("/tmp/x.xwd") == records[1])
            << c.why;
        EXPECT_EQ(Bytes(procs_.Puzzle), record) << c.why;
        EXPECT_EQ(ReadSetting("FirstTime", 0), 0) << c.why;
    }
}

TEST_F(ProcsBook, ABookOfPartRecordsIsRefused) {
    // One whole record plus four bytes is no multiple of the record size. The list has two names,
    // so it is not too short.
    WriteFile("WordlatchPuzzles.book", records[0] + "tail");
    WriteFile("WordlatchPuzzles.list", "a.xwd\nb.xwd\n");
    EXPECT_THROW(procs_.UnpackPuzzleBook(), EXwdError);
    EXPECT_TRUE(BookKept());
    EXPECT_FALSE(QFileInfo::exists("a.xwd"));
}

TEST_F(ProcsBook, AMissingListIsAnInputOutputFailure) {
    WriteFile("WordlatchPuzzles.book", records[0]);
    EXPECT_THROW(procs_.UnpackPuzzleBook(), EInOutError);
    EXPECT_TRUE(QFileInfo::exists("WordlatchPuzzles.book"));
}

TEST_F(ProcsBook, ATargetThatCannotBeWrittenStopsIt) {
    WriteBook("a.xwd\nb.xwd\nc.xwd\n");
    WriteFile("b.xwd", "keep me");
    // The second target is made read-only, so the failure comes midway: a.xwd is already written
    // and c.xwd not yet begun.
    QFile::setPermissions("b.xwd", QFile::ReadOwner);
    const QByteArray record = Bytes(procs_.Puzzle);
    EXPECT_THROW(procs_.UnpackPuzzleBook(), EInOutError);
    EXPECT_EQ(ReadFile("a.xwd"), records[0]) << "files written before the failure remain";
    EXPECT_EQ(ReadFile("b.xwd"), "keep me");
    EXPECT_FALSE(QFileInfo::exists("c.xwd"));
    EXPECT_TRUE(BookKept());
    // Though one record was unpacked, the puzzle in memory must be as it was before the call.
    EXPECT_EQ(Bytes(procs_.Puzzle), record);
    EXPECT_EQ(ReadSetting("FirstTime", 0), 0);
}

} // namespace
