#pragma once
// The texts of the printout that come from the puzzle and its file name.
#include <QString>
#include <string>

// The puzzle title: the file name part of path without its last four
// characters (the ".xwd"), "a" to "z" upper-cased, a byte that is not UTF-8
// as U+FFFD.
QString PuzzleTitle(const QString &path);

// The clue text as printed: straight double quotes become left and right
// quotation marks in turn (left first), apostrophes right single quotation
// marks; bytes of the puzzle's code page in, Unicode out.
QString PrintedClueText(const std::string &bytes);
