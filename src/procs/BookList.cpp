#include "procs/BookList.h"

#include "platform/NewFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace xwd {

namespace {

// Whether `path` is `root` or lies below it (both canonical or cleaned).
bool Inside(const QString &root, const QString &path) {
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

QStringList ParseBookList(const QByteArray &list) {
    QStringList names;
    QList<QByteArray> lines = list.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the break that ends the last line starts none
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        names << QFile::decodeName(line);
    }
    return names;
}

std::optional<QString> CheckBookName(const QString &name, const QString &root,
                                     const QStringList &ownFiles, BookTarget &target) {
    if (name.isEmpty())
        return QStringLiteral("is empty");
    if (name.contains(QChar(0)))
        return QStringLiteral("holds a NUL character");
    if (QDir::isAbsolutePath(name))
        return QStringLiteral("is not in this folder");
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return QStringLiteral("leaves this folder");
    if (parts.constLast().isEmpty() || parts.constLast() == QLatin1String("."))
        return QStringLiteral("names a folder");

    const QFileInfo given(QDir(root).filePath(name));
    const QFileInfo folder(given.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("is in a folder that does not exist");
    const QString realFolder = folder.canonicalFilePath();
    if (!Inside(root, realFolder))
        return QStringLiteral("leaves this folder through a symbolic link");
    if (QFile::encodeName(given.fileName()).size() > MaxNameBytes(realFolder))
        return QStringLiteral("is too long for the file system");

    QFileInfo file(realFolder + QLatin1Char('/') + given.fileName());
    if (file.isSymLink()) {
        // Followed to where it points; a link to nothing is no file to keep.
        const QFileInfo pointed(file.symLinkTarget());
        const QString real = pointed.exists()
                                 ? pointed.canonicalFilePath()
                                 : QFileInfo(pointed.absolutePath()).canonicalFilePath();
        if (real.isEmpty() || !Inside(root, real))
            return QStringLiteral("leaves this folder through a symbolic link");
        if (!pointed.exists())
            return QStringLiteral("is a symbolic link to nothing");
        file = QFileInfo(real);
    }
    const QString path = file.absoluteFilePath();
    if (QFile::encodeName(path).size() >= MaxPathBytes())
        return QStringLiteral("is too long for the file system");
    if (ownFiles.contains(path))
        return QStringLiteral("is the book or its list");
    if (file.exists() && file.isDir())
        return QStringLiteral("names a folder");
    if (file.exists() && !file.isFile())
        return QStringLiteral("is not a regular file");
    target = {path, file.exists()};
    return std::nullopt;
}

} // namespace xwd
