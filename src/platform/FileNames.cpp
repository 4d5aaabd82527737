#include "platform/FileNames.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xwd {

namespace {

// Byte b (0x80 to 0xFF) of an invalid sequence is the code unit kEscape + b.
constexpr char16_t kEscape = 0xDC00;

// The length of the valid UTF-8 sequence at bytes[i] with its code point in
// `cp`, or 0 when the byte there starts none.
int ValidSequence(QByteArrayView bytes, qsizetype i, char32_t &cp) {
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    int length = 0;
    char32_t least = 0; // below it the sequence is overlong
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - i < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = at(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// A code unit that stands for one byte: U+DC80..U+DCFF that is not the second
// half of a surrogate pair (the decoding never leaves a high surrogate alone).
bool IsEscape(const QString &name, qsizetype i) {
    const char16_t c = name[i].unicode();
    return c >= kEscape + 0x80 && c <= kEscape + 0xFF && !(i > 0 && name[i - 1].isHighSurrogate());
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

QString DecodeFileName(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const int length = ValidSequence(bytes, i, cp);
        if (length == 0) {
            name += QChar(char16_t(kEscape + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(cp)) {
            name += QChar(QChar::highSurrogate(cp));
            name += QChar(QChar::lowSurrogate(cp));
        } else {
            name += QChar(char16_t(cp));
        }
        i += length;
    }
    return name;
}

QByteArray EncodeFileName(const QString &name) {
    if (!HoldsRawBytes(name))
        return QFile::encodeName(name);
    QByteArray bytes;
    qsizetype run = 0; // the start of the text since the last escape
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsEscape(name, i))
            continue;
        bytes += QFile::encodeName(name.sliced(run, i - run));
        bytes += static_cast<char>(name[i].unicode() - kEscape);
        run = i + 1;
    }
    bytes += QFile::encodeName(name.sliced(run));
    return bytes;
}

bool HoldsRawBytes(const QString &name) {
    for (qsizetype i = 0; i < name.size(); ++i)
        if (IsEscape(name, i))
            return true;
    return false;
}

QString DisplayFileName(const QString &name) {
    if (!HoldsRawBytes(name))
        return name;
    QString shown = name;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (IsEscape(name, i))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

QString PuzzleTitle(const QString &path) {
    const qsizetype sep =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    QString name = DisplayFileName(path.mid(sep + 1));
    name.chop(std::min<qsizetype>(4, name.size()));
    for (QChar &c : name)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return name;
}

PathKind PathKindOf(const QString &path) {
    struct stat st {};
    if (::stat(EncodeFileName(path).constData(), &st) != 0)
        return PathKind::Missing;
    if (S_ISREG(st.st_mode))
        return PathKind::RegularFile;
    return S_ISDIR(st.st_mode) ? PathKind::Folder : PathKind::Other;
}

namespace {
void TakeStatus(const struct stat &st, FileStatus &status) {
    status.Kind = S_ISREG(st.st_mode)   ? PathKind::RegularFile
                  : S_ISDIR(st.st_mode) ? PathKind::Folder
                                        : PathKind::Other;
    status.Size = st.st_size;
    status.ModifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}
} // namespace

bool StatusOfFile(const QString &path, FileStatus &status) {
    status = {};
    struct stat st {};
    if (::stat(EncodeFileName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    TakeStatus(st, status);
    return true;
}

bool StatusOfOpenFile(int handle, FileStatus &status) {
    status = {};
    struct stat st {};
    if (::fstat(handle, &st) != 0)
        return false;
    TakeStatus(st, status);
    return true;
}

bool SetCurrentFolder(const QString &folder) {
    return ::chdir(EncodeFileName(folder).constData()) == 0;
}

bool OpenFileByBytes(QFile &file, const QString &path, QIODevice::OpenMode mode, QString &error) {
    int flags = O_CLOEXEC | O_NOCTTY;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR;
    else if (mode & QIODevice::WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    int fd = -1;
    do
        fd = ::open(EncodeFileName(path).constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = SystemReason(errno);
        return false;
    }
    if (!file.open(fd, mode & ~QIODevice::ExistingOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

namespace {

ReadResult Refuse(QString &why, qint64 size, qint64 maxBytes) {
    why = size < 0 ? QStringLiteral("is not a regular file")
                   : QStringLiteral("is larger than %1 MB").arg(maxBytes / (1024 * 1024));
    return ReadResult::Refused;
}

ReadResult NotOpened(int error, QString &why) {
    if (error == ENOENT)
        return ReadResult::Missing;
    why = SystemReason(error);
    return ReadResult::Failed;
}

} // namespace

ReadResult ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &data, QString &why) {
    const QByteArray name = EncodeFileName(path);
    // Looked at before it is opened: opening a pipe waits for a writer, and
    // opening a device may act on it.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return NotOpened(errno, why);
    if (!S_ISREG(st.st_mode))
        return Refuse(why, -1, maxBytes);
    if (st.st_size > maxBytes)
        return Refuse(why, st.st_size, maxBytes);
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return NotOpened(errno, why);
    // Asked again of the open file: the name may name another one by now.
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &st) != 0) {
        why = SystemReason(errno);
        result = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = Refuse(why, -1, maxBytes);
    } else {
        // One byte more than allowed is asked for: a file that grew past the
        // limit since is refused, not cut.
        data.resize(qMin<qint64>(qMax<qint64>(st.st_size, 0), maxBytes) + 1);
        qint64 got = 0;
        for (;;) {
            if (got == data.size()) {
                if (got > maxBytes) {
                    result = Refuse(why, got, maxBytes);
                    break;
                }
                data.resize(qMin<qint64>(data.size() * 2, maxBytes + 1));
            }
            const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = SystemReason(errno);
                result = ReadResult::Failed;
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        data.resize(result == ReadResult::Read ? got : 0);
    }
    ::close(fd);
    return result;
}

} // namespace xwd
