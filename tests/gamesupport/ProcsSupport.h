#pragma once
// Small helpers of the PuzzleDocument tests: records as bytes, files, and a
// folder or file system that refuses writes even to root.
#include "model/PuzzleRecord.h"
#include "model/PuzzleSource.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace xwd;

namespace procstest {

inline QByteArray Bytes(const PuzzleRecord &rec) {
    return QByteArray(reinterpret_cast<const char *>(&rec), sizeof rec);
}

// A record whose every byte, used or not, is set: a 5 by 5 grid inside
// arrays full of noise, clues with bytes after their texts.
inline PuzzleRecord NoisyRecord(unsigned seed = 1) {
    PuzzleRecord rec =
        xwd::MakePuzzle({"CAT#S", "O#ONE", "WET#A", "#A#OT", "SPA#S"}, {}, "Ann Setter|0");
    auto *bytes = reinterpret_cast<unsigned char *>(&rec);
    unsigned v = seed;
    for (int x = 1; x <= MaxGridSize; ++x)
        for (int y = 1; y <= MaxGridSize; ++y)
            if (x > 5 || y > 5) {
                v = v * 1103515245u + 12345u;
                rec.Sol(x, y) = static_cast<std::uint8_t>(v >> 16);
                rec.Entry(x, y) = static_cast<std::uint8_t>(v >> 8);
            }
    for (ShortString &s : rec.Clues)
        for (std::size_t i = s.Length; i < sizeof s.Chars; ++i)
            s.Chars[i] = static_cast<std::uint8_t>(i * 7 + seed);
    bytes[14155] = 0x5A; // the Byline's last byte
    return rec;
}

inline void WriteFile(const QString &path, const QByteArray &data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

inline QByteArray ReadFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Marks a file or folder immutable for the object's life (root only; a
// folder marked so takes no new files, even from root).
class Immutable {
public:
    explicit Immutable(const QString &path) : path_(QFile::encodeName(path)) { ok_ = Set(true); }
    ~Immutable() {
        if (ok_)
            Set(false);
    }
    bool ok() const { return ok_; }

private:
    bool Set(bool on) {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray path_;
    bool ok_ = false;
};

// Lowers the size a file of this process may grow to, for one scope: a write
// beyond it stops short, for every user, root included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Runs as an ordinary user for the object's life when the test runs as root
// (the effective ids only, so root comes back), so that folder permissions
// apply; does nothing for an ordinary user. The folders on the way to the
// files it uses must let others in.
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() != 0)
            return;
        switched_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~OrdinaryUser() {
        if (switched_) {
            [[maybe_unused]] const int u = ::seteuid(0);
            [[maybe_unused]] const int g = ::setegid(0);
        }
    }
    bool ok() const { return switched_ || ::geteuid() != 0; }

private:
    bool switched_ = false;
};

// A tiny tmpfs mounted over a folder for the object's life (needs the right
// to mount; ok() tells).
class SmallFileSystem {
public:
    SmallFileSystem(const QString &dir, const char *size) : dir_(QFile::encodeName(dir)) {
        const std::string options = std::string("size=") + size;
        ok_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (ok_)
            ::umount2(dir_.constData(), MNT_DETACH);
    }
    bool ok() const { return ok_; }

private:
    QByteArray dir_;
    bool ok_ = false;
};

} // namespace procstest
