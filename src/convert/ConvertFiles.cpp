#include "convert/ConvertFiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace xwd::convert {

namespace {

std::string Reason(int code) { return std::error_code(code, std::generic_category()).message(); }

bool Fail(std::string *error, const std::string &why) {
    if (error)
        *error = why;
    return false;
}

// What a path that is not a regular file names, for the message.
const char *KindOfNode(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a file";
}

std::string NotRegular(mode_t mode) {
    return std::string("it is ") + KindOfNode(mode) + ", not a regular file";
}

// Writes all of `data` to `fd`, puts it on disk and checks the size the file
// system gives. Returns an empty string or the reason.
std::string WriteWhole(int fd, const std::string &data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            return Reason(errno);
        else if (n == 0)
            return Reason(EIO);
    }
    if (::fsync(fd) != 0)
        return Reason(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Reason(errno);
    if (static_cast<std::size_t>(st.st_size) != data.size())
        return "the file system kept " + std::to_string(st.st_size) + " of " +
               std::to_string(data.size()) + " bytes";
    return {};
}

// A new, empty file of a name of its own in `folder`: the descriptor, or -1
// with errno set. Each attempt draws a fresh random number for the name.
int CreateTemporary(const std::string &folder, std::string &temp) {
    std::random_device random;
    for (;;) {
        const unsigned long long draw =
            (static_cast<unsigned long long>(random()) << 32) ^ random();
        temp = folder + "/.wordlatch-convert-" + std::to_string(::getpid()) + "-" +
               std::to_string(draw);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

// Why no file can be made in `folder`, from open's errno.
std::string FolderReason(const std::string &folder, int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS: return "the folder " + folder + " cannot be written (" + Reason(code) + ")";
    case ENOENT: {
        // A folder that is there but takes no new names (as /proc) says so too.
        struct stat st {};
        if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return "the folder " + folder + " cannot be written (" + Reason(code) + ")";
        return "there is no folder " + folder;
    }
    case ENOTDIR: return folder + " is not a folder";
    default: return Reason(code);
    }
}

// Gives `temp` the name `target` without replacing anything there: an atomic
// rename that refuses an existing name or, where the file system lacks it, a
// hard link (which refuses one too). Returns 0 or errno.
int RenameNoReplace(const std::string &temp, const std::string &target) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::link(temp.c_str(), target.c_str()) != 0)
        return errno;
    ::unlink(temp.c_str());
    return 0;
}

void SyncFolder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string FileNameOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool ReadFileChecked(const std::string &path, std::string &bytes, std::string *error,
                     std::size_t limit) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return Fail(error, Reason(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(error, NotRegular(st.st_mode));
    // Non-blocking, so that a FIFO put in the file's place since cannot hold
    // the open; the descriptor's own kind is checked again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(error, Reason(errno));
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = Reason(errno);
    else if (!S_ISREG(st.st_mode))
        why = NotRegular(st.st_mode);
    else if (static_cast<unsigned long long>(st.st_size) > limit)
        why = "it has " + std::to_string(st.st_size) + " bytes; a crossword file has at most " +
              std::to_string(limit);
    std::string data;
    if (why.empty()) {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = Reason(errno);
                break;
            }
            if (n == 0)
                break;
            data.append(buf, static_cast<std::size_t>(n));
            if (data.size() > limit) {
                why = "it has more than " + std::to_string(limit) +
                      " bytes; a crossword file has at most that";
                break;
            }
        }
    }
    ::close(fd);
    if (!why.empty())
        return Fail(error, why);
    bytes = std::move(data);
    return true;
}

bool WriteFileChecked(const std::string &path, const std::string &bytes, std::string *error,
                      WriteMode mode) {
    std::string target = path;
    struct stat st {};
    bool exists = ::lstat(target.c_str(), &st) == 0;
    if (exists && mode == WriteMode::KeepExisting)
        return Fail(error, "it already exists");
    if (exists && S_ISLNK(st.st_mode)) {
        // The file the link points to gets the content; the link stays.
        if (char *real = ::realpath(target.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
        exists = ::stat(target.c_str(), &st) == 0;
    }
    if (exists && S_ISDIR(st.st_mode))
        return Fail(error, "it is a folder");
    // A pipe, a device or a socket (or a link to one) is never replaced by a
    // file: the rename would swap the node itself, /dev/null included.
    if (exists && !S_ISREG(st.st_mode))
        return Fail(error, NotRegular(st.st_mode));

    const std::string folder = FolderOf(target);
    std::string temp;
    const int fd = CreateTemporary(folder, temp);
    if (fd < 0)
        return Fail(error, FolderReason(folder, errno));
    if (exists)
        ::fchmod(fd, st.st_mode & 07777); // a mode it cannot set is no failure
    std::string why = WriteWhole(fd, bytes);
    if (::close(fd) != 0 && why.empty())
        why = Reason(errno);
    if (why.empty()) {
        if (mode == WriteMode::KeepExisting) {
            if (const int code = RenameNoReplace(temp, target); code != 0)
                why = code == EEXIST ? "it already exists" : Reason(code);
        } else if (::rename(temp.c_str(), target.c_str()) != 0) {
            why = Reason(errno);
        }
    }
    if (!why.empty()) {
        ::unlink(temp.c_str());
        return Fail(error, why);
    }
    SyncFolder(folder);
    return true;
}

} // namespace xwd::convert
