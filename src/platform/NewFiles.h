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

// Creates `path` holding `data` unless something of that name exists (a file,
// a folder, a link), which is then left alone (Exists). The data goes to a
// temporary file of the same folder that takes the name only once it is
// complete and on disk, so a failure leaves no part of a file behind. On
// Failed, `error` holds the system's reason.
TNewFileResult WriteNewFile(const QString &path, QByteArrayView data, QString &error);
