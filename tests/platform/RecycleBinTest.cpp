// Moving files to the user's trash.
#include "platform/RecycleBin.h"
#include "TestSupport.h"
#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace xwd;

namespace {

void Touch(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(RecycleBin, TheFileGoesToTheTrashWithItsInfo) {
    xwdtest::TempEnv env;
    // The data folder does not exist yet: the trash must still be the real one.
    QDir(env.dataHome()).removeRecursively();
    const QString puzzle = env.path("sunday.xwd");
    Touch(puzzle, "record");

    EXPECT_TRUE(RecycleFile(puzzle));
    EXPECT_FALSE(QFileInfo::exists(puzzle));
    const QString trashed = env.dataHome() + "/Trash/files/sunday.xwd";
    QFile f(trashed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "record");
    QFile info(env.dataHome() + "/Trash/info/sunday.xwd.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QByteArray text = info.readAll();
    EXPECT_TRUE(text.startsWith("[Trash Info]")) << text.constData();
    EXPECT_TRUE(text.contains("Path=" + QFile::encodeName(puzzle))) << text.constData();
    // Nothing was put in the current folder.
    EXPECT_FALSE(QFileInfo::exists(env.root() + "/Trash"));
}

// A name that is not UTF-8 goes to the trash by its bytes, twice under two
// names, each with a .trashinfo whose Path gives those bytes back.
TEST(RecycleBin, ANameThatIsNotUtf8GoesByItsBytes) {
    xwdtest::TempEnv env;
    QDir(env.dataHome()).removeRecursively();
    const QByteArray folder = QFile::encodeName(env.root());
    for (const char *sub : {"a", "b"}) {
        QDir().mkpath(env.path(sub));
        const QByteArray bytes = folder + '/' + sub + "/caf\xE9 1.xwd";
        const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, sub, 1), 1);
        ::close(fd);
        QString why;
        EXPECT_TRUE(RecycleFile(DecodeFileName(bytes), &why)) << why.toStdString();
        EXPECT_NE(::access(bytes.constData(), F_OK), 0) << sub << " is still there";
    }
    const QByteArray trash = QFile::encodeName(env.dataHome()) + "/Trash";
    for (const QByteArray &name : {QByteArray("caf\xE9 1.xwd"), QByteArray("caf\xE9 1.xwd.2")}) {
        SCOPED_TRACE(name.toPercentEncoding().constData());
        QFile moved;
        QString why;
        ASSERT_TRUE(OpenFileByBytes(moved, DecodeFileName(trash + "/files/" + name),
                                    QIODevice::ReadOnly, why));
        const QByteArray sub = moved.readAll();
        QFile info;
        ASSERT_TRUE(OpenFileByBytes(info, DecodeFileName(trash + "/info/" + name + ".trashinfo"),
                                    QIODevice::ReadOnly, why));
        const QList<QByteArray> lines = info.readAll().split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0], "[Trash Info]");
        EXPECT_EQ(QByteArray::fromPercentEncoding(lines[1].mid(5)),
                  folder + '/' + sub + "/caf\xE9 1.xwd");
        EXPECT_TRUE(lines[1].endsWith("/caf%E9%201.xwd")) << lines[1].constData();
        EXPECT_TRUE(lines[2].startsWith("DeletionDate=")) << lines[2].constData();
    }
}

// What a file manager shows and would restore: the .trashinfo Path reads back
// as the file's real name, whether the file went by Qt's trash code or by its
// bytes (a name that is not UTF-8); the trash lister shows those names.
TEST(RecycleBin, TheTrashInfoGivesEachFileItsRealName) {
    xwdtest::TempEnv env;
    const QByteArray folder = QFile::encodeName(env.root());
    // A line break in a name must not end the Path line either.
    const QList<QByteArray> names = {"100%41.xwd", "a b#c.xwd", "50%25 caf\xE9#1.xwd",
                                     "two\nlines.xwd"};
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toPercentEncoding().constData());
        xwdtest::WriteFileByBytes(folder + '/' + name, "record");
        QString why;
        ASSERT_TRUE(RecycleFile(DecodeFileName(folder + '/' + name), &why)) << why.toStdString();
        QFile info;
        ASSERT_TRUE(OpenFileByBytes(info,
                                    DecodeFileName(QFile::encodeName(env.dataHome()) +
                                                   "/Trash/info/" + name + ".trashinfo"),
                                    QIODevice::ReadOnly, why));
        const QList<QByteArray> lines = info.readAll().split('\n');
        ASSERT_GE(lines.size(), 2);
        ASSERT_TRUE(lines[1].startsWith("Path=")) << lines[1].constData();
        const QByteArray value = lines[1].mid(5);
        EXPECT_EQ(QByteArray::fromPercentEncoding(value), folder + '/' + name);
        for (char c : {' ', '#'})
            EXPECT_FALSE(value.contains(c)) << value.constData();
    }

    // scripts/setup.sh installs it; the trash's own lister reads the names back.
    ASSERT_FALSE(QStandardPaths::findExecutable("trash-list").isEmpty())
        << "trash-list is missing: run scripts/setup.sh (trash-cli)";
    QProcess lister;
    lister.start("trash-list", {});
    ASSERT_TRUE(lister.waitForFinished(60000));
    // Other trash folders of the machine may be listed too: only ours count.
    // The lister prints a byte that is not UTF-8 as U+FFFD, as fromUtf8 reads it.
    QStringList listed, expected;
    for (const QByteArray &line : lister.readAllStandardOutput().split('\n')) {
        const qsizetype at = line.indexOf(folder + '/');
        if (at >= 0)
            listed << QString::fromUtf8(line.mid(at + folder.size() + 1));
    }
    // The lister prints a line break as it is, over two lines of its output.
    for (const QByteArray &name : names)
        if (!name.contains('\n'))
            expected << QString::fromUtf8(name);
    expected << QStringLiteral("two");
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed.join('\n').toStdString(), expected.join('\n').toStdString())
        << lister.readAllStandardError().constData();
}

TEST(RecycleBin, ASecondFileOfTheSameNameIsKeptBeside) {
    xwdtest::TempEnv env;
    QDir().mkpath(env.path("a"));
    QDir().mkpath(env.path("b"));
    Touch(env.path("a/x.xwd"), "first");
    Touch(env.path("b/x.xwd"), "second");
    EXPECT_TRUE(RecycleFile(env.path("a/x.xwd")));
    EXPECT_TRUE(RecycleFile(env.path("b/x.xwd")));
    EXPECT_EQ(QDir(env.dataHome() + "/Trash/files").entryList(QDir::Files).size(), 2);
}

TEST(RecycleBin, FailsForAMissingFileOrAnEmptyPath) {
    xwdtest::TempEnv env;
    EXPECT_FALSE(RecycleFile(env.path("missing.xwd")));
    EXPECT_FALSE(RecycleFile(QString()));
    EXPECT_FALSE(QFileInfo::exists(env.root() + "/Trash"));
}

TEST(RecycleBin, FailsWithoutAUsableDataFolderAndLeavesTheFile) {
    xwdtest::TempEnv env;
    const QString puzzle = env.path("sunday.xwd");
    Touch(puzzle, "record");
    // The data folder's place is taken by a file: no trash can be made there.
    QDir(env.dataHome()).removeRecursively();
    Touch(env.dataHome(), "not a folder");
    EXPECT_FALSE(RecycleFile(puzzle));
    EXPECT_TRUE(QFileInfo::exists(puzzle));
    EXPECT_FALSE(QFileInfo::exists(env.root() + "/Trash"));
}

TEST(RecycleBin, ATrashFolderThatCannotBeMadeFailsWithItsReasonAndLeavesNoFolders) {
    xwdtest::TempEnv env;
    QDir().mkpath(env.path("p"));
    const QString puzzle = env.path("p/sunday.xwd");
    Touch(puzzle, "record");
    QDir::setCurrent(env.path("p"));
    Touch(env.dataHome() + "/Trash", "not a folder");
    QString why;
    EXPECT_FALSE(RecycleFile(puzzle, &why));
    EXPECT_TRUE(why.contains("trash folder")) << why.toStdString();
    EXPECT_TRUE(QFileInfo::exists(puzzle));
    EXPECT_EQ(QDir(env.path("p")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"sunday.xwd"});
}

TEST(RecycleBin, AMissingFileFailsWithTheSystemsReason) {
    xwdtest::TempEnv env;
    QString why;
    EXPECT_FALSE(RecycleFile(env.path("missing.xwd"), &why));
    EXPECT_EQ(why, "No such file or directory");
}

} // namespace
