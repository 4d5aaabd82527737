#include "platform/RecycleBin.h"

#include "platform/FileNames.h"
#include "platform/NewFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace xwd {

namespace {

bool Fail(QString *why, const QString &reason) {
    if (why)
        *why = reason;
    return false;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The Path value of a .trashinfo: the path's bytes escaped as in a URI, every
// byte but the unreserved ones and '/' as %XX, so that "100%41.xwd" stays
// itself and a space or '#' reads back the same.
QByteArray TrashInfoPath(const QByteArray &path) { return path.toPercentEncoding("/"); }

// Qt's trash code writes the Path value as the plain path, so a '%' in a name
// reads back as an escape. The value it wrote, the whole path or its part
// below the volume's top folder, is written again escaped.
void EscapeInfoPath(const QString &trashed, const QByteArray &source) {
    const QFileInfo moved(trashed);
    const QString infoFile =
        moved.dir().absoluteFilePath(QStringLiteral("../info/%1.trashinfo").arg(moved.fileName()));
    QFile info(infoFile);
    if (!info.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = info.readAll();
    info.close();
    // Qt writes "[Trash Info]", then Path=, then DeletionDate=: the value is
    // everything between, so a line break in the name stays in it.
    constexpr QByteArrayView kPath("\nPath="), kDate("\nDeletionDate=");
    const qsizetype start = text.indexOf(kPath);
    const qsizetype end = text.lastIndexOf(kDate);
    if (start < 0 || end < start + kPath.size())
        return;
    const QByteArray value = text.mid(start + kPath.size(), end - start - kPath.size());
    const QByteArray escaped = TrashInfoPath(value);
    const bool whole = QFile::encodeName(QDir::cleanPath(QFile::decodeName(value))) == source;
    if (escaped == value || !(whole || source.endsWith('/' + value)))
        return;
    const QByteArray out = text.left(start + kPath.size()) + escaped + text.mid(end);
    QString error;
    ReplaceFile(QDir::cleanPath(infoFile), out, error);
}

// Moves a file whose name Qt's file classes cannot take into the trash folder
// the freedesktop way: the file under files/, and under info/ a .trashinfo
// of the same name, made first so that no other trashing takes that name,
// whose Path holds the file's bytes percent-encoded.
bool TrashByBytes(const QString &path, const QString &trash, QString *why) {
    const QByteArray source =
        EncodeFileName(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    struct stat st {};
    if (::lstat(source.constData(), &st) != 0)
        return Fail(why, SystemReason(errno));
    const QByteArray files = EncodeFileName(trash) + "/files/";
    const QByteArray info = EncodeFileName(trash) + "/info/";
    for (const QByteArray &folder : {files, info})
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return Fail(why, SystemReason(errno));
    const QByteArray base = source.mid(source.lastIndexOf('/') + 1);
    const QByteArray content =
        "[Trash Info]\nPath=" + TrashInfoPath(source) + "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
        '\n';
    for (int n = 1;; ++n) {
        const QByteArray name = n == 1 ? base : base + '.' + QByteArray::number(n);
        const QString infoFile = DecodeFileName(info + name + ".trashinfo");
        QString error;
        const NewFileResult made = WriteNewFile(infoFile, content, error);
        if (made == NewFileResult::Failed)
            return Fail(why, error);
        if (made == NewFileResult::Exists)
            continue;
        const QByteArray target = files + name;
        if (::lstat(target.constData(), &st) == 0) {
            // An entry without its information: the name is taken all the same.
            ::unlink(EncodeFileName(infoFile).constData());
            continue;
        }
        if (::rename(source.constData(), target.constData()) != 0) {
            const int failure = errno;
            ::unlink(EncodeFileName(infoFile).constData());
            return Fail(why, SystemReason(failure));
        }
        return true;
    }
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
    if (HoldsRawBytes(path))
        return TrashByBytes(path, trash, why);
    QFile file(path);
    const QByteArray source =
        QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!file.moveToTrash())
        return Fail(why, file.errorString());
    const QString trashed = file.fileName();
    if (trashed.isEmpty() || QDir::isRelativePath(trashed)) {
        // Moved, but not into a real trash: put it back where it was.
        if (!trashed.isEmpty())
            QFile::rename(trashed, path);
        return Fail(why, QStringLiteral("The trash folder is not usable"));
    }
    EscapeInfoPath(trashed, source);
    return true;
}

} // namespace xwd
