#pragma once
#include <QString>

// What the grid window's caption, the printout and the recent items call a
// puzzle: the file name part of its path less its last four characters, "a"
// to "z" upper-cased; a byte that is not UTF-8 shows as U+FFFD.
QString PuzzleTitle(const QString &path);
