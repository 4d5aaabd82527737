#pragma once
// File names as the file system holds them: any byte string, UTF-8 or not.
// Qt 6 decodes a file name as UTF-8 and turns every invalid byte into U+FFFD,
// so a name that is not UTF-8 cannot be reached through Qt's file classes.
// Here each byte of an invalid sequence becomes the lone surrogate
// U+DC80 + (byte - 0x80) instead, and turns back into that byte on encoding.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

class QFile;

namespace xwd {

// Valid UTF-8 decodes as QFile::decodeName does; a byte of an invalid sequence
// (a stray continuation, a truncated or overlong sequence, an encoded
// surrogate, a value above U+10FFFF) becomes its escape. Every byte string
// comes back unchanged from EncodeFileName.
QString DecodeFileName(QByteArrayView bytes);
// The bytes of a name: every lone U+DC80..U+DCFF is its byte again, the rest
// is encoded as QFile::encodeName does.
QByteArray EncodeFileName(const QString &name);
// Whether the name holds an escaped byte, so that only this layer's functions
// below reach the file (Qt's file classes would look for another name).
bool HoldsRawBytes(const QString &name);
// The name for showing: every escaped byte as U+FFFD.
QString DisplayFileName(const QString &name);
// What the grid window's caption, the printout and the recent items call a
// puzzle: the file name part of its path less its last four characters, "a"
// to "z" upper-cased, as shown (DisplayFileName).
QString PuzzleTitle(const QString &path);

enum class PathKind { Missing, RegularFile, Folder, Other };

// What the path names, links followed.
PathKind PathKindOf(const QString &path);
// The kind, size and modification time of a file, as a stamp compares them.
struct FileStatus {
    PathKind Kind = PathKind::Missing;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
};
// The status of what the path names, links followed. A missing file (or a
// missing folder on the way) is Kind Missing; false when the system could
// not tell for another reason.
bool StatusOfFile(const QString &path, FileStatus &status);
// The status of an open file handle; false when the system refused.
bool StatusOfOpenFile(int handle, FileStatus &status);
// Makes the folder the current directory, by the bytes of its name; false
// when the system refused.
bool SetCurrentFolder(const QString &folder);
// Opens an existing file by the bytes of its name into `file` (which then owns
// the handle). On failure returns false with the system's reason in `error`.
bool OpenFileByBytes(QFile &file, const QString &path, QIODevice::OpenMode mode, QString &error);

enum class ReadResult { Read, Missing, Refused, Failed };

// The largest settings file, puzzle book or book list the game reads.
constexpr qint64 kMaxReadFileBytes = 16 * 1024 * 1024;

// Reads the whole of the file `path` names (links followed) into `data`, only
// when it is a regular file of at most maxBytes: a pipe would block the read
// until another program writes to it, a device like /dev/zero never ends. Such
// a file is not even opened (Refused, `why` saying which: "is not a regular
// file", "is larger than 16 MB"). Missing: nothing of that name. Failed: the
// system's reason in `why`.
ReadResult ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &data, QString &why);

} // namespace xwd
