#include "NewFiles.h"

#include "FileNames.h"
#include "RecycleBin.h"

#include <QDateTime>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Gives the temporary file its final name without replacing anything there:
// an atomic rename that refuses an existing name, or, where the file system
// lacks it, a hard link (which refuses one too) and the temporary name gone.
int LinkNoReplace(const QByteArray &from, const QByteArray &to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

constexpr char kTemporaryPrefix[] = ".wordlatch-new-";

// Creates a new, empty file of a name of its own in `folder` for writing:
// the descriptor, or -1 with errno set.
int CreateTemporary(const QByteArray &folder, QByteArray &temp) {
    static std::atomic<unsigned> counter{0};
    for (;;) {
        temp = folder + '/' + kTemporaryPrefix + QByteArray::number(::getpid()) + '-' +
               QByteArray::number(counter++);
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

// Writes all of `data` to `fd` and puts it on disk; closes `fd`. Returns 0 or
// the system's error number (EIO for a write that takes nothing and gives no
// reason).
int WriteAndClose(int fd, QByteArrayView data) {
    int failure = 0;
    qsizetype done = 0;
    while (done < data.size() && failure == 0) {
        const ssize_t n = ::write(fd, data.data() + done, static_cast<size_t>(data.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n == 0)
            failure = EIO;
    }
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    return failure;
}

// The folder part of a path's bytes.
QByteArray FolderOf(const QByteArray &path) {
    const qsizetype sep = path.lastIndexOf('/');
    if (sep < 0)
        return QByteArrayLiteral(".");
    return sep == 0 ? QByteArrayLiteral("/") : path.left(sep);
}

} // namespace

qint64 MaxNameBytes(const QString &folder) {
    const long n = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return n > 0 ? n : NAME_MAX;
}

qint64 MaxPathBytes() { return PATH_MAX; }

TNewFileResult WriteNewFile(const QString &path, QByteArrayView data, QString &error) {
    const QByteArray target = EncodeFileName(path);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0)
        return TNewFileResult::Exists;

    QByteArray temp;
    const int fd = CreateTemporary(FolderOf(target), temp);
    if (fd < 0) {
        error = SystemReason(errno);
        return TNewFileResult::Failed;
    }
    int failure = WriteAndClose(fd, data);
    if (failure == 0)
        failure = LinkNoReplace(temp, target);
    if (failure == 0)
        return TNewFileResult::Written;
    ::unlink(temp.constData());
    if (failure == EEXIST)
        return TNewFileResult::Exists;
    error = SystemReason(failure);
    return TNewFileResult::Failed;
}

bool ReplaceFile(const QString &path, QByteArrayView data, QString &error) {
    QByteArray target = EncodeFileName(path);
    struct stat st {};
    bool exists = ::lstat(target.constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        // The file the link points to gets the content; the link stays.
        if (char *real = ::realpath(target.constData(), nullptr)) {
            target = real;
            std::free(real);
        }
        exists = ::stat(target.constData(), &st) == 0;
    }
    QByteArray temp;
    int fd = CreateTemporary(FolderOf(target), temp);
    if (fd < 0 && errno != EACCES) {
        error = SystemReason(errno);
        return false;
    }
    if (fd < 0) {
        // A folder the player may not add files to: the file itself is
        // rewritten (as QSaveFile's direct-write fallback does).
        do
            fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            error = SystemReason(errno);
            return false;
        }
        if (const int failure = WriteAndClose(fd, data); failure != 0) {
            error = SystemReason(failure);
            return false;
        }
        return true;
    }
    if (exists)
        ::fchmod(fd, st.st_mode & 07777); // as QSaveFile, a mode it cannot set is no failure
    int failure = WriteAndClose(fd, data);
    if (failure == 0 && ::rename(temp.constData(), target.constData()) != 0)
        failure = errno;
    if (failure == 0)
        return true;
    ::unlink(temp.constData());
    error = SystemReason(failure);
    return false;
}

namespace {

// The process of a temporary file of this layer, from its name
// ".wordlatch-new-PID-N"; 0 for any other name.
pid_t OwnerOfTemporary(const QByteArray &name) {
    if (!name.startsWith(kTemporaryPrefix))
        return 0;
    const QList<QByteArray> parts = name.mid(qsizetype(sizeof kTemporaryPrefix) - 1).split('-');
    if (parts.size() != 2 || parts[1].isEmpty())
        return 0;
    bool pidOk = false, countOk = false;
    const qlonglong pid = parts[0].toLongLong(&pidOk);
    parts[1].toULongLong(&countOk);
    return pidOk && countOk && pid > 0 && pid <= INT_MAX ? pid_t(pid) : 0;
}

// Whether a process of that number runs (one of another user's counts too).
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Whether the name is "NAME.XXXXXX" with NAME ending in suffix; NAME is then set.
bool IsSaveTemporary(const QByteArray &name, const QByteArray &suffix, QByteArray &target) {
    constexpr qsizetype kRandom = 6;
    if (name.size() <= kRandom + 1 + suffix.size() || name[name.size() - kRandom - 1] != '.')
        return false;
    for (qsizetype i = name.size() - kRandom; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    target = name.first(name.size() - kRandom - 1);
    return target.endsWith(suffix) && target.size() > suffix.size();
}

} // namespace

int RemoveStaleTemporaries(const QString &folder, const QString &suffix) {
    const QByteArray dirBytes = EncodeFileName(folder);
    DIR *dir = ::opendir(dirBytes.constData());
    if (!dir)
        return 0;
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir))
        names << QByteArray(entry->d_name);
    ::closedir(dir);

    const QByteArray suffixBytes = EncodeFileName(suffix);
    const qint64 dayAgo = QDateTime::currentSecsSinceEpoch() - 24 * 60 * 60;
    int removed = 0;
    for (const QByteArray &name : std::as_const(names)) {
        const QByteArray path = dirBytes + '/' + name;
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (const pid_t owner = OwnerOfTemporary(name)) {
            if (!ProcessRuns(owner) && ::unlink(path.constData()) == 0)
                ++removed;
            continue;
        }
        QByteArray target;
        struct stat targetSt {};
        if (IsSaveTemporary(name, suffixBytes, target) && st.st_mtime < dayAgo &&
            ::lstat((dirBytes + '/' + target).constData(), &targetSt) == 0 &&
            RecycleFile(DecodeFileName(path)))
            ++removed;
    }
    return removed;
}
