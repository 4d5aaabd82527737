#pragma once
// Creating files that never replace one, and what the file system allows
// for a name.
#include <QByteArrayView>
#include <QString>

// The longest name, in bytes, the folder takes for one of its entries.
qint64 MaxNameBytes(const QString &folder);
// The longest path, in bytes, the system takes.
qint64 MaxPathBytes();

enum class TNewFileResult { Written, Exists, Failed };

// Creates `path` (any name EncodeFileName can give) holding `data` unless something of that name
// exists (a file, a folder, a link), which is then left alone (Exists). The data goes to a
// temporary file of the same folder that takes the name only once it is
// complete and on disk, so a failure leaves no part of a file behind. On
// Failed, `error` holds the system's reason.
TNewFileResult WriteNewFile(const QString &path, QByteArrayView data, QString &error);

// Writes `data` as the whole content of `path`, any name EncodeFileName can
// give (a link is followed to its file). The data goes to a temporary file of
// the same folder that replaces the old file, with its permissions, once it is
// complete and on disk; a folder the player may not add a file to gets it written
// in place instead (not atomic). On failure returns false with the system's
// reason in `error`; a failure before the replacement leaves the old file whole.
bool ReplaceFile(const QString &path, QByteArrayView data, QString &error);

// Removes from `folder` what a killed program left while it wrote a file, and
// nothing of a program still running:
// - the temporary files of this layer, ".wordlatch-new-PID-N", whose process
//   PID is gone (deleted: they hold a part of a new file at most);
// - the named temporary a replacement by Qt's save file takes for a moment,
//   "NAME.XXXXXX" beside the file NAME (NAME ending in `suffix`, X a letter or
//   a digit), once it is more than a day old. It may hold a whole save that
//   never took its name, so it goes to the trash, and stays where the trash
//   takes it not.
// Only regular files are touched. Returns how many were removed.
int RemoveStaleTemporaries(const QString &folder, const QString &suffix);
