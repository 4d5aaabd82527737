// Feeds arbitrary bytes to the readers of outside text that is not a whole
// file: the typed setting values as the windows read them (bounds brought
// within the screen, colours), a file name's bytes as the command line and the
// recent items take them, the puzzle book's list and its names (checked in a
// folder that holds a subfolder, links out of it, a folder and a pipe of
// puzzle names), and clue text and titles as they are printed. Each reader
// must keep its promise: values that read back the same, bounds within the
// screen, names that give their bytes back, no list name that leads out of
// the folder.
#include "platform/Color.h"
#include "platform/FileNames.h"
#include "platform/Settings.h"
#include "print/PrintText.h"
#include "procs/BookList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

using namespace xwd;

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// The folder the list names are checked in, and the book and list in it.
struct TBookFolder {
    QTemporaryDir outside, dir;
    QString root;
    QStringList own;
    TBookFolder() {
        root = QFileInfo(dir.path()).canonicalFilePath();
        QDir r(root);
        r.mkdir(QStringLiteral("sub"));
        r.mkdir(QStringLiteral("folder.xwd"));
        for (const char *name :
             {"WordlatchPuzzles.book", "WordlatchPuzzles.list", "a.xwd", "sub/b.xwd"}) {
            QFile f(r.filePath(QString::fromLatin1(name)));
            Check(f.open(QIODevice::WriteOnly));
        }
        QFile theirs(QDir(outside.path()).filePath(QStringLiteral("x.xwd")));
        Check(theirs.open(QIODevice::WriteOnly));
        QFile::link(outside.path(), r.filePath(QStringLiteral("out")));
        QFile::link(theirs.fileName(), r.filePath(QStringLiteral("linked.xwd")));
        QFile::link(r.filePath(QStringLiteral("gone")), r.filePath(QStringLiteral("dangling.xwd")));
        ::mkfifo(QFile::encodeName(r.filePath(QStringLiteral("pipe.xwd"))).constData(), 0600);
        own = {r.filePath(QStringLiteral("WordlatchPuzzles.book")),
               r.filePath(QStringLiteral("WordlatchPuzzles.list"))};
    }
};

bool Inside(const QString &root, const QString &path) {
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

void SettingValues(const QString &text) {
    WindowBounds b;
    if (ParseBounds(text, b)) {
        WindowBounds again;
        Check(ParseBounds(
            QStringLiteral("%1,%2,%3,%4").arg(b.Left).arg(b.Top).arg(b.Width).arg(b.Height),
            again));
        Check(again.Left == b.Left && again.Top == b.Top && again.Width == b.Width &&
              again.Height == b.Height);
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        const WindowBounds c = ClampBoundsToScreen(b);
        Check(c.Width >= 0 && c.Width <= area.width() && c.Height >= 0 &&
              c.Height <= area.height());
        Check(std::abs(c.Left) <= area.width() && std::abs(c.Top) <= area.height());
        const WindowBounds twice = ClampBoundsToScreen(c);
        Check(twice.Left == c.Left && twice.Top == c.Top && twice.Width == c.Width &&
              twice.Height == c.Height);
    }
    if (const std::optional<TColor> color = StringToColor(text)) {
        const std::optional<TColor> back = StringToColor(ColorToString(*color));
        Check(back && *back == *color);
    }
    const int points = ClampFontPoints(text.size() - 200);
    Check(points >= 1 && points <= 400);
}

void FileName(const QByteArray &bytes) {
    const QString name = DecodeFileName(bytes);
    Check(EncodeFileName(name) == bytes);
    if (!HoldsRawBytes(name))
        Check(name == QFile::decodeName(bytes));
    const QString shown = DisplayFileName(name);
    Check(shown.size() == name.size() && !HoldsRawBytes(shown));
    const QString title = PuzzleTitle(name);
    Check(!HoldsRawBytes(title));
    for (QChar ch : title)
        Check(ch < u'a' || ch > u'z');
}

void BookList(const QByteArray &bytes) {
    static TBookFolder folder;
    const QStringList names = ParseBookList(bytes);
    const qsizetype breaks = bytes.count('\n');
    Check(names.size() == breaks + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1));
    // A few names each: every check asks the file system.
    for (qsizetype i = 0; i < names.size() && i < 12; ++i) {
        BookTarget target;
        if (CheckBookName(names[i], folder.root, folder.own, target))
            continue;
        Check(!folder.own.contains(target.path));
        const QFileInfo where(target.path);
        Check(Inside(folder.root, QFileInfo(where.absolutePath()).canonicalFilePath()));
        Check(!target.exists || where.isFile());
        Check(!where.isSymLink() && !where.isDir());
    }
}

void ClueText(const std::string &bytes) {
    const QString printed = PrintedClueText(bytes);
    Check(printed.size() == static_cast<qsizetype>(bytes.size()));
    bool left = true;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const QChar ch = printed[static_cast<qsizetype>(i)];
        if (bytes[i] == '"') {
            Check(ch == QChar(left ? 0x201C : 0x201D));
            left = !left;
        } else if (bytes[i] == '\'') {
            Check(ch == QChar(0x2019));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    SettingValues(QString::fromUtf8(bytes));
    FileName(bytes);
    BookList(bytes);
    ClueText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return 0;
}
