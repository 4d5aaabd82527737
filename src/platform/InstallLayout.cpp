#include "platform/InstallLayout.h"

#include "platform/LazyIcon.h"

#include "platform/SettingNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <exception>

namespace xwd {

namespace {

const QString kBook = QStringLiteral("WordlatchPuzzles.book");
const QString kList = QStringLiteral("WordlatchPuzzles.list");

QString FromProgram(const char *relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(relative));
}

// Whether the book unpacking of this start may use the installed book. A
// FirstTime of the wrong kind counts as not first: the start-up reports it.
bool FirstStart() {
    try {
        return ReadSetting(xwd::setting::FirstTime) == 0;
    } catch (const std::exception &) {
        return false;
    }
}

// Copies the book and its list into folder, both or neither.
void PlaceBook(const QString &from, const QString &folder) {
    const QDir dir(folder);
    if (dir.exists(kBook) || !dir.entryList({QStringLiteral("*.xwd")}, QDir::Files).isEmpty())
        return;
    const QString list = dir.filePath(kList);
    QFile::remove(list);
    if (!QFile::copy(QDir(from).filePath(kList), list))
        return;
    // The book last: the unpacking starts only once the book is there.
    const QString part = dir.filePath(kBook + QStringLiteral(".part"));
    QFile::remove(part);
    if (!QFile::copy(QDir(from).filePath(kBook), part) ||
        !QFile::rename(part, dir.filePath(kBook))) {
        QFile::remove(part);
        QFile::remove(list);
    }
}

} // namespace

QString InstalledModuleDir() { return FromProgram(XWD_MODULES_FROM_BIN); }

QString InstalledDataDir() { return FromProgram(XWD_DATA_FROM_BIN); }

QString PlayerPuzzleDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Wordlatch32/Puzzles");
}

QStringList PrepareInstalledStart(const QStringList &args) {
    const QString data = InstalledDataDir();
    if (!QFileInfo(QDir(data).filePath(kBook)).isFile())
        return args;
    const QString puzzles = PlayerPuzzleDir();
    if (!QDir().mkpath(puzzles))
        return args;
    if (FirstStart())
        PlaceBook(data, puzzles);
    QStringList out = args;
    if (!out.isEmpty() && !out.constFirst().isEmpty())
        out.first() = QDir::current().absoluteFilePath(out.constFirst());
    if (!QDir::setCurrent(puzzles))
        return args;
    return out;
}

QIcon ProgramIcon() {
    // Window managers and task bars show a window's icon at 64 pixels or
    // less; the large sizes would only be decoded at start for nothing.
    const QList<int> sizes = {16, 22, 24, 32, 48, 64};
    QList<QString> paths;
    for (int size : sizes)
        paths.append(QStringLiteral(":/icons/wordlatch5game-%1.png").arg(size));
    const QIcon bundled = LazyIcon(paths, sizes);
    // The bundled copy is the very icon the desktop shows for the program; a
    // theme lookup would only find it again, at the cost of scanning every
    // icon theme folder at start (a fifth of the start-up's work).
    return bundled;
}

} // namespace xwd
