#include "platform/ProgramStarter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xwd {

// Qt's own detached start passes every descriptor without close-on-exec on to
// the new program, so the program is started here: a first child leaves the
// session and starts the program from a second child, then ends at once, so
// the program is nobody's child and keeps running when the game ends. Between
// fork and exec only async-signal-safe calls are made.

namespace {

// Every descriptor above the standard three closes when the program starts.
// Marked rather than closed, so that the report of a failed start (a
// close-on-exec pipe) still reaches the game.
void CloseInheritedDescriptors() {
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    rlimit limit{};
    const rlim_t last =
        ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? limit.rlim_cur : 65536;
    for (int fd = 3; rlim_t(fd) < last; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0)
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

void WriteAll(int fd, const void *data, size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        size -= size_t(n);
    }
}

bool ReadAll(int fd, void *data, size_t size) {
    char *p = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

struct Pipe {
    int fd[2] = {-1, -1};
    bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void Close(int end) {
        if (fd[end] >= 0)
            ::close(fd[end]);
        fd[end] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

[[noreturn]] void RunProgram(const char *file, int statusFd) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    CloseInheritedDescriptors();
    char *const argv[] = {const_cast<char *>(file), nullptr};
    ::execv(file, argv);
    const int failure = errno;
    WriteAll(statusFd, &failure, sizeof failure);
    ::_exit(127);
}

} // namespace

qint64 StartProgramDetached(const QString &path, QString *error) {
    const auto fail = [error](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return qint64(0);
    };
    // A full path, so that a bare name is never looked up along PATH.
    const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    Pipe status, pidPipe;
    if (!status.Open() || !pidPipe.Open())
        return fail(errno);

    const pid_t first = ::fork();
    if (first < 0)
        return fail(errno);
    if (first == 0) {
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0)
            RunProgram(file.constData(), status.fd[1]);
        if (program < 0) {
            const int failure = errno;
            WriteAll(status.fd[1], &failure, sizeof failure);
        }
        WriteAll(pidPipe.fd[1], &program, sizeof program);
        ::_exit(0);
    }
    status.Close(1);
    pidPipe.Close(1);
    int firstStatus = 0;
    while (::waitpid(first, &firstStatus, 0) < 0 && errno == EINTR) {
    }
    // Nothing on the status pipe once it closes: the program file was started.
    int failure = 0;
    if (ReadAll(status.fd[0], &failure, sizeof failure))
        return fail(failure);
    pid_t program = 0;
    if (!ReadAll(pidPipe.fd[0], &program, sizeof program) || program <= 0)
        return fail(ECHILD);
    return program;
}

} // namespace xwd
