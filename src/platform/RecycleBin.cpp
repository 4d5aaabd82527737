#include "RecycleBin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool Fail(QString *why, const QString &reason) {
    if (why)
        *why = reason;
    return false;
}

} // namespace

bool RecycleFile(const QString &path, QString *why) {
    if (path.isEmpty())
        return Fail(why, QStringLiteral("No file name"));
    // Without the data folder Qt's trash code falls back to a relative
    // "Trash" folder in the current directory and reports success; the same
    // happens when the trash folder cannot be made (a file in its place), and
    // it leaves folders behind in the current directory.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return Fail(why, QStringLiteral("There is no data folder for the trash"));
    const QString trash = data + QStringLiteral("/Trash");
    if (!QDir().mkpath(trash) || !QFileInfo(trash).isDir())
        return Fail(why, QStringLiteral("Cannot make the trash folder %1").arg(trash));
    QFile file(path);
    if (!file.moveToTrash())
        return Fail(why, file.errorString());
    const QString trashed = file.fileName();
    if (trashed.isEmpty() || QDir::isRelativePath(trashed)) {
        // Moved, but not into a real trash: put it back where it was.
        if (!trashed.isEmpty())
            QFile::rename(trashed, path);
        return Fail(why, QStringLiteral("The trash folder is not usable"));
    }
    return true;
}
