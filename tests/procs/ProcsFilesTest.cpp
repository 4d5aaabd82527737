#include "ProcsSupport.h"
#include "platform/Errors.h"
#include "platform/FileNames.h"
#include "procs/PuzzleDocument.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace xwd;

namespace {

using procstest::Bytes;
using procstest::NoisyRecord;
using procstest::ReadFile;
using procstest::WriteFile;

class ProcsFiles : public ::testing::Test {
protected:
    xwdtest::TempEnv env_;
    PuzzleDocument procs_;
    QString file = env_.path("puzzle.xwd");

    // The load must fail with a message and leave the record as it was.
    void ExpectLoadFails(const QString &path, const char *why) {
        procs_.OpenRecord(NoisyRecord(99), {});
        const QByteArray before = Bytes(procs_.Record());
        try {
            procs_.LoadPuzzle(path);
            ADD_FAILURE() << "loaded: " << why;
        } catch (const InOutError &e) {
            EXPECT_STRNE(e.what(), "") << why;
        }
        EXPECT_EQ(Bytes(procs_.Record()), before) << why;
    }
};

TEST_F(ProcsFiles, LoadThenSaveReproducesEveryByte) {
    const QByteArray original = Bytes(NoisyRecord(7));
    WriteFile(file, original);
    procs_.SetModified(true);
    procs_.LoadPuzzle(file);
    EXPECT_EQ(Bytes(procs_.Record()), original);
    EXPECT_TRUE(procs_.Modified()) << "loading leaves the flag alone";
    WriteFile(file, "something else");
    procs_.SavePuzzle(file);
    EXPECT_EQ(ReadFile(file), original);
    EXPECT_FALSE(procs_.Modified());
}

TEST_F(ProcsFiles, ALongerFileLoadsItsFirstRecordAndSavesAsOne) {
    QByteArray data = Bytes(NoisyRecord(3));
    const QByteArray first = data;
    data.append(QByteArray(20000 - data.size(), 'x'));
    WriteFile(file, data);
    procs_.LoadPuzzle(file);
    EXPECT_EQ(Bytes(procs_.Record()), first);
    procs_.SavePuzzle(file);
    EXPECT_EQ(QFileInfo(file).size(), 14156);
}

TEST_F(ProcsFiles, BadFilesFailAndLeaveTheRecordAlone) {
    const QByteArray good = Bytes(NoisyRecord(5));
    WriteFile(env_.path("short.xwd"), good.left(14155));
    WriteFile(env_.path("empty.xwd"), {});
    ExpectLoadFails(env_.path("short.xwd"), "14155 bytes");
    ExpectLoadFails(env_.path("empty.xwd"), "empty");
    ExpectLoadFails(env_.path("missing.xwd"), "missing");
    EXPECT_FALSE(QFileInfo::exists(env_.path("missing.xwd"))) << "loading created the file";
    ExpectLoadFails(env_.root(), "a folder");

    WriteFile(env_.path("readonly.xwd"), good);
    QFile::setPermissions(env_.path("readonly.xwd"), QFile::ReadOwner | QFile::ReadGroup);
    ExpectLoadFails(env_.path("readonly.xwd"), "read-only");
}

TEST_F(ProcsFiles, APipeOrADeviceIsRefusedBeforeItIsRead) {
    // The pipe holds two records, so a load that read it would succeed
    // (one whose pipe held less than its read-ahead would wait for ever).
    const QByteArray pipe = QFile::encodeName(env_.path("pipe.xwd"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0666), 0);
    const int fd = ::open(pipe.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    const QByteArray records = Bytes(NoisyRecord(5)) + Bytes(NoisyRecord(6));
    ASSERT_EQ(::write(fd, records.constData(), records.size()), records.size());
    ExpectLoadFails(env_.path("pipe.xwd"), "a pipe");
    char byte = 0;
    EXPECT_EQ(::read(fd, &byte, 1), 1) << "the load read from the pipe";
    ::close(fd);
    ExpectLoadFails("/dev/zero", "a device");
}

TEST_F(ProcsFiles, TheFailureCarriesTheSystemsMessage) {
    const auto message = [&](const QString &path) -> std::string {
        try {
            procs_.LoadPuzzle(path);
        } catch (const InOutError &e) {
            return e.what();
        }
        return "(loaded)";
    };
    WriteFile(env_.path("short.xwd"), "abc");
    EXPECT_EQ(message(env_.path("missing.xwd")), "No such file or directory");
    EXPECT_EQ(message(env_.path("short.xwd")), "File is too short");
}

TEST_F(ProcsFiles, AGridSizeOutsideTheArraysIsRefused) {
    for (int size : {0, -1, 24, 0x7fff}) {
        PuzzleRecord bad = NoisyRecord(1);
        bad.GridSize = static_cast<std::int16_t>(size);
        WriteFile(file, Bytes(bad));
        ExpectLoadFails(file, "grid size");
    }
    for (int size : {1, 23}) {
        PuzzleRecord ok = NoisyRecord(1);
        ok.GridSize = static_cast<std::int16_t>(size);
        WriteFile(file, Bytes(ok));
        EXPECT_NO_THROW(procs_.LoadPuzzle(file)) << size;
    }
}

TEST_F(ProcsFiles, SavingKeepsThePermissions) {
    WriteFile(file, "old");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    procs_.OpenRecord(NoisyRecord(2), {});
    procs_.SavePuzzle(file);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(file), Bytes(procs_.Record()));
}

TEST_F(ProcsFiles, SavingCreatesANewFile) {
    procs_.OpenRecord(NoisyRecord(4), {});
    procs_.SavePuzzle(env_.path("new.xwd"));
    EXPECT_EQ(ReadFile(env_.path("new.xwd")), Bytes(procs_.Record()));
    EXPECT_EQ(QDir(env_.root()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left behind";
}

// A failed save raises naming the file and the system's reason, keeps the
// old file byte for byte and the flag set.
class ProcsFailedSave : public ProcsFiles {
protected:
    QByteArray old = Bytes(NoisyRecord(11));

    void ExpectSaveFails(const QString &path, const char *reason) {
        procs_.OpenRecord(NoisyRecord(12), {});
        procs_.SetModified(true);
        try {
            procs_.SavePuzzle(path);
            ADD_FAILURE() << "saved: " << reason;
        } catch (const InOutError &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            EXPECT_TRUE(message.contains(QLatin1String(reason))) << message.toStdString();
        }
        EXPECT_EQ(ReadFile(path), old) << reason;
        EXPECT_TRUE(procs_.Modified()) << reason;
    }
};

TEST_F(ProcsFailedSave, AReadOnlyFileIsRefused) {
    WriteFile(file, old);
    QFile::setPermissions(file, QFile::ReadOwner);
    ExpectSaveFails(file, ::geteuid() == 0 ? "File is read-only" : "Permission denied");
}

TEST_F(ProcsFailedSave, AnImmutableFolder) {
    QDir(env_.root()).mkdir("locked");
    const QString path = env_.path("locked/puzzle.xwd");
    WriteFile(path, old);
    procstest::Immutable lock(env_.path("locked"));
    if (!lock.ok())
        GTEST_SKIP() << "marking a folder immutable needs root and a file system that can";
    ExpectSaveFails(path, "Operation not permitted");
}

TEST_F(ProcsFailedSave, AFullFileSystem) {
    QDir(env_.root()).mkdir("small");
    // Room for the old file and a little more, not for a second copy.
    procstest::SmallFileSystem fs(env_.path("small"), "20k");
    if (!fs.ok())
        GTEST_SKIP() << "mounting a small file system is not permitted here";
    const QString path = env_.path("small/puzzle.xwd");
    WriteFile(path, old);
    ExpectSaveFails(path, "No space left on device");
    EXPECT_EQ(QDir(env_.path("small")).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "the temporary file was not removed";
}

TEST_F(ProcsFailedSave, AWriteCutShortPartWay) {
    WriteFile(file, old);
    {
        procstest::FileSizeLimit limit(4096); // the new file stops after 4096 bytes
        ExpectSaveFails(file, "File too large");
    }
    EXPECT_EQ(QDir(env_.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"puzzle.xwd"})
        << "the temporary file was not removed";
}

// A folder that takes no new files: the player's own file is written in
// place, and so stays the same file for every hard link to it.
TEST_F(ProcsFiles, AFolderThatTakesNoNewFilesGetsTheFileWrittenInPlace) {
    const QString folder = env_.path("shared");
    QDir(env_.root()).mkdir("shared");
    const QString path = folder + "/puzzle.xwd";
    WriteFile(path, Bytes(NoisyRecord(11)));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(env_.path("link.xwd")).constData()),
              0);
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ReadOther | QFile::WriteOther;
    const auto enter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                       QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(path, all);
    QFile::setPermissions(folder, enter);
    QFile::setPermissions(env_.root(), enter | QFile::WriteOwner);
    procs_.OpenRecord(NoisyRecord(12), {});
    procs_.SetModified(true);
    {
        procstest::OrdinaryUser user;
        ASSERT_TRUE(user.ok());
        EXPECT_NO_THROW(procs_.SavePuzzle(path));
    }
    QFile::setPermissions(folder, enter | QFile::WriteOwner);
    EXPECT_EQ(ReadFile(path), Bytes(procs_.Record()));
    EXPECT_EQ(ReadFile(env_.path("link.xwd")), Bytes(procs_.Record())) << "the hard link sees it";
    EXPECT_FALSE(procs_.Modified());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"puzzle.xwd"});
}

// The normal save replaces the file: a hard link elsewhere keeps the old one.
TEST_F(ProcsFiles, AnAtomicSaveLeavesAHardLinkWithTheOldContent) {
    const QByteArray before = Bytes(NoisyRecord(11));
    WriteFile(file, before);
    ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                     QFile::encodeName(env_.path("link.xwd")).constData()),
              0);
    procs_.OpenRecord(NoisyRecord(12), {});
    procs_.SavePuzzle(file);
    EXPECT_EQ(ReadFile(file), Bytes(procs_.Record()));
    EXPECT_EQ(ReadFile(env_.path("link.xwd")), before);
}

TEST_F(ProcsFiles, RecyclingMovesTheFileToTheTrashAndClearsTheFlag) {
    WriteFile(file, Bytes(NoisyRecord(1)));
    procs_.SetModified(true);
    procs_.RecyclePuzzleFile(file);
    EXPECT_FALSE(procs_.Modified());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(env_.dataHome() + "/Trash/files/puzzle.xwd"));
}

// A failed move is reported with its reason and changes nothing.
TEST_F(ProcsFiles, RecyclingThatFailsThrowsTheReasonAndKeepsFileAndFlag) {
    procs_.SetModified(true);
    try {
        procs_.RecyclePuzzleFile(env_.path("gone.xwd"));
        ADD_FAILURE() << "recycling a missing file succeeded";
    } catch (const InOutError &e) {
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(procs_.Modified());

    WriteFile(file, Bytes(NoisyRecord(1)));
    procstest::Immutable frozen(env_.root()); // the file cannot leave its folder
    if (!frozen.ok())
        GTEST_SKIP() << "cannot mark a folder immutable here";
    EXPECT_THROW(procs_.RecyclePuzzleFile(file), InOutError);
    EXPECT_TRUE(procs_.Modified());
    EXPECT_TRUE(QFileInfo::exists(file));
}

// A puzzle whose name holds the Latin-1 byte of e acute, not UTF-8: reached by
// those bytes, never under a name of U+FFFD.
class ProcsRawName : public ProcsFiles {
protected:
    QString folder_ = env_.path("p");
    bool made_ = QDir().mkdir(folder_);
    QByteArray bytes_ = QFile::encodeName(folder_) + "/caf\xE9.xwd";
    QString raw_ = DecodeFileName(bytes_);
    QByteArray old_ = Bytes(NoisyRecord(11));

    void Write(const QByteArray &data, mode_t mode = 0644) {
        xwdtest::WriteFileByBytes(bytes_, data, mode);
    }
    QByteArray Read() const {
        QFile f;
        QString why;
        return OpenFileByBytes(f, raw_, QIODevice::ReadOnly, why) ? f.readAll() : QByteArray();
    }
    QList<QByteArray> Entries() const { return xwdtest::EntryBytes(folder_); }
    // The save fails naming the file as shown, with the reason; nothing changes.
    void ExpectSaveFails(const char *reason) {
        procs_.OpenRecord(NoisyRecord(12), {});
        procs_.SetModified(true);
        try {
            procs_.SavePuzzle(raw_);
            ADD_FAILURE() << "saved: " << reason;
        } catch (const InOutError &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(DisplayFileName(raw_))) << message.toStdString();
            EXPECT_TRUE(message.contains(QLatin1String(reason))) << message.toStdString();
        }
        EXPECT_EQ(Read(), old_) << reason;
        EXPECT_TRUE(procs_.Modified()) << reason;
        EXPECT_EQ(Entries(), QList<QByteArray>{"caf\xE9.xwd"}) << reason;
    }
};

TEST_F(ProcsRawName, LoadsSavesAndRecyclesByTheBytesOfItsName) {
    Write(old_, 0640);
    procs_.LoadPuzzle(raw_);
    EXPECT_EQ(Bytes(procs_.Record()), old_);
    procs_.OpenRecord(NoisyRecord(12), {});
    procs_.SetModified(true);
    procs_.SavePuzzle(raw_);
    EXPECT_EQ(Read(), Bytes(NoisyRecord(12)));
    EXPECT_FALSE(procs_.Modified());
    struct stat st {};
    ASSERT_EQ(::stat(bytes_.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), QList<QByteArray>{"caf\xE9.xwd"}) << "no other name, no temporary file";

    procs_.SetModified(true);
    procs_.RecyclePuzzleFile(raw_);
    EXPECT_FALSE(procs_.Modified());
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(xwdtest::EntryBytes(env_.dataHome() + "/Trash/files"),
              QList<QByteArray>{"caf\xE9.xwd"});
}

TEST_F(ProcsRawName, BadFilesFailAsUnderAnyName) {
    ExpectLoadFails(raw_, "missing");
    EXPECT_TRUE(Entries().isEmpty()) << "loading created the file";
    ASSERT_EQ(::mkfifo(bytes_.constData(), 0666), 0);
    ExpectLoadFails(raw_, "a pipe");
    ::unlink(bytes_.constData());
    Write(old_.left(100));
    ExpectLoadFails(raw_, "short");
    Write(old_, 0440);
    ExpectLoadFails(raw_, "read-only");
    ExpectSaveFails(::geteuid() == 0 ? "File is read-only" : "Permission denied");
}

TEST_F(ProcsRawName, AFailedSaveKeepsTheOldFile) {
    Write(old_);
    {
        procstest::FileSizeLimit limit(4096);
        ExpectSaveFails("File too large");
    }
    procstest::Immutable lock(folder_);
    if (!lock.ok())
        GTEST_SKIP() << "marking a folder immutable needs root and a file system that can";
    ExpectSaveFails("Operation not permitted");
}

} // namespace
