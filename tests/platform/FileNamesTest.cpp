// File names as byte strings: the decoding that keeps every byte, and files
// reached by the bytes of their names.
#include "platform/FileNames.h"
#include "TestSupport.h"
#include "platform/NewFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace xwd;

namespace {

QString Units(std::initializer_list<char16_t> units) {
    QString s;
    for (char16_t u : units)
        s += QChar(u);
    return s;
}

TEST(FileNames, DecodingKeepsEveryByteAndEscapesOnlyInvalidSequences) {
    const struct {
        const char *what;
        QByteArray bytes;
        QString name;
    } cases[] = {
        {"ASCII", "monday.xwd", "monday.xwd"},
        {"two-byte UTF-8", "caf\xC3\xA9", QString::fromUtf8("caf\xC3\xA9")},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", Units({0xD83D, 0xDE00})},
        {"Latin-1 e acute", "caf\xE9.xwd", "caf" + Units({0xDCE9}) + ".xwd"},
        {"lone 0xFF", "\xFF", Units({0xDCFF})},
        {"stray continuation byte", "a\x80", "a" + Units({0xDC80})},
        {"truncated sequence", "\xE2\x82x", Units({0xDCE2, 0xDC82}) + "x"},
        {"truncated at the end", "x\xF0\x9F\x98", "x" + Units({0xDCF0, 0xDC9F, 0xDC98})},
        {"overlong slash stays two bytes", "\xC0\xAF", Units({0xDCC0, 0xDCAF})},
        {"overlong three-byte", "\xE0\x80\xAF", Units({0xDCE0, 0xDC80, 0xDCAF})},
        // U+DCE9 written as UTF-8 is three bytes of no valid sequence: it
        // must not become the escape of the single byte 0xE9.
        {"an escape's code point written as UTF-8", "\xED\xB3\xA9",
         Units({0xDCED, 0xDCB3, 0xDCA9})},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Units({0xDCF4, 0xDC90, 0xDC80, 0xDC80})},
        {"valid after invalid", "\xFF\xC3\xA9", Units({0xDCFF, 0x00E9})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = DecodeFileName(c.bytes);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(EncodeFileName(name), c.bytes);
        const bool valid = QString::fromUtf8(c.bytes).toUtf8() == c.bytes;
        EXPECT_EQ(HoldsRawBytes(name), !valid);
        if (valid) {
            EXPECT_EQ(name, QFile::decodeName(c.bytes)) << "valid UTF-8 decodes as Qt's";
            EXPECT_EQ(EncodeFileName(name), QFile::encodeName(name));
        }
    }
}

// Any two byte strings give two names: each comes back as it went in.
TEST(FileNames, EveryShortByteStringComesBack) {
    for (int a = 0; a < 256; ++a) {
        const QByteArray one(1, char(a));
        ASSERT_EQ(EncodeFileName(DecodeFileName(one)), one) << a;
        for (int b = 0; b < 256; ++b) {
            const QByteArray two = one + char(b);
            ASSERT_EQ(EncodeFileName(DecodeFileName(two)), two) << a << " " << b;
        }
    }
    // Every lead byte followed by continuation bytes and the bytes around them.
    for (int lead = 0xC0; lead < 0x100; ++lead)
        for (int b = 0x7E; b < 0xC2; ++b)
            for (int c = 0x7E; c < 0xC2; ++c) {
                const char bytes[] = {char(lead), char(b), char(c)};
                const QByteArray three(bytes, 3);
                ASSERT_EQ(EncodeFileName(DecodeFileName(three)), three) << lead << " " << b;
            }
}

// Text the decoding never gives (from a file dialog or the settings) is
// encoded as Qt encodes it and reaches the file through Qt.
TEST(FileNames, OtherTextEncodesAsQtDoes) {
    const QString cases[] = {
        Units({0xD800, 0xDC80}), // a surrogate pair, not an escape
        Units({0xD800}) + "x",   // a lone high surrogate
        Units({0xDC10}),         // a lone low surrogate that stands for no byte
        QString::fromUtf8("\xEF\xBF\xBD.xwd"),
    };
    for (const QString &name : cases) {
        EXPECT_FALSE(HoldsRawBytes(name));
        EXPECT_EQ(EncodeFileName(name), QFile::encodeName(name));
        EXPECT_EQ(DisplayFileName(name), name);
    }
}

TEST(FileNames, ShownNamesHaveTheReplacementCharacterForEachBadByte) {
    EXPECT_EQ(DisplayFileName(DecodeFileName("/p/caf\xE9\xFF.xwd")),
              QString::fromUtf8("/p/caf\xEF\xBF\xBD\xEF\xBF\xBD.xwd"));
    EXPECT_EQ(DisplayFileName(DecodeFileName("\xF0\x9F\x98\x80")), Units({0xD83D, 0xDE00}));
}

class FileByBytes : public ::testing::Test {
protected:
    xwdtest::TempEnv env_;
    QString folder_ = env_.path("p");
    bool made_ = QDir().mkdir(folder_);
    QByteArray bytes_ = QFile::encodeName(folder_) + "/caf\xE9.xwd";
    QString path_ = DecodeFileName(bytes_);

    void Write(const QByteArray &data, mode_t mode = 0644) {
        xwdtest::WriteFileByBytes(bytes_, data, mode);
    }
    QByteArray Read() const {
        QFile f;
        QString why;
        if (!OpenFileByBytes(f, path_, QIODevice::ReadOnly, why))
            return "(cannot open: " + why.toUtf8() + ")";
        return f.readAll();
    }
    QList<QByteArray> Entries() const { return xwdtest::EntryBytes(folder_); }
};

TEST_F(FileByBytes, OpensAndReplacesTheFileItsBytesName) {
    EXPECT_EQ(PathKindOf(path_), PathKind::Missing);
    Write("old", 0640);
    EXPECT_EQ(PathKindOf(path_), PathKind::RegularFile);
    EXPECT_EQ(Read(), "old");

    QString why;
    ASSERT_TRUE(ReplaceFile(path_, "new content", why)) << why.toStdString();
    EXPECT_EQ(Read(), "new content");
    struct stat st {};
    ASSERT_EQ(::stat(bytes_.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the permissions carry over";
    EXPECT_EQ(Entries(), QList<QByteArray>{"caf\xE9.xwd"});
}

TEST_F(FileByBytes, ReachesNothingUnderAnotherName) {
    QFile f;
    QString why;
    EXPECT_FALSE(OpenFileByBytes(f, path_, QIODevice::ReadWrite, why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_TRUE(Entries().isEmpty()) << "opening created a file";
    ::mkfifo(bytes_.constData(), 0666);
    EXPECT_EQ(PathKindOf(path_), PathKind::Other);
}

TEST_F(FileByBytes, AReplacementCutShortLeavesTheOldFileAndNoOther) {
    Write("old");
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old;
    lower.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &lower);
    QString why;
    const bool replaced = ReplaceFile(path_, QByteArray(10000, 'x'), why);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(why, "File too large");
    EXPECT_EQ(Read(), "old");
    EXPECT_EQ(Entries(), QList<QByteArray>{"caf\xE9.xwd"}) << "the temporary file is gone";
}

} // namespace
