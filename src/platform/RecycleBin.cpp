#include "RecycleBin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

bool RecycleFile(const QString &path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // Without the data folder Qt's trash code falls back to a relative
    // "Trash" folder in the current directory and reports success.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data) || !QDir().mkpath(data))
        return false;
    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    if (trashed.isEmpty() || QDir::isRelativePath(trashed)) {
        // Moved, but not into a real trash: put it back where it was.
        if (!trashed.isEmpty())
            QFile::rename(trashed, path);
        return false;
    }
    return true;
}
