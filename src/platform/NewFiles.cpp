#include "NewFiles.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

} // namespace

qint64 MaxNameBytes(const QString &folder) {
    const long n = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return n > 0 ? n : NAME_MAX;
}

qint64 MaxPathBytes() { return PATH_MAX; }

TNewFileResult WriteNewFile(const QString &path, QByteArrayView data, QString &error) {
    const QByteArray target = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(target.constData(), &st) == 0)
        return TNewFileResult::Exists;

    static std::atomic<unsigned> counter{0};
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray temp = QFile::encodeName(folder) + QByteArray("/.wordlatch-new-") +
                            QByteArray::number(::getpid()) + '-' + QByteArray::number(counter++);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = SystemReason(errno);
        return TNewFileResult::Failed;
    }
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
