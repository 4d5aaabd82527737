#pragma once
// The puzzle book's list: one file name a line, for the book's records in
// their order, each checked before anything is written.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace xwd {

// The names of the list's lines: a line ends at "\n" (a "\r" before it is
// no part of the name), the break that ends the last line starts none, and
// the bytes are decoded as the file system's.
QStringList ParseBookList(const QByteArray &list);

// The file a list line names, once every check is passed.
struct BookTarget {
    QString path;        // where the record goes (a link inside the folder resolved)
    bool exists = false; // a file is there already: it is the player's, and kept
};

// Checks a list line against the form of a name and against what the file
// system holds and takes below `root` (canonical), before anything is written:
// no way out of root, through ".." or a link, no folder, no special file, none
// of ownFiles (the book and the list, canonical). Returns the reason it is
// refused, or nothing with `target` set.
std::optional<QString> CheckBookName(const QString &name, const QString &root,
                                     const QStringList &ownFiles, BookTarget &target);

} // namespace xwd
