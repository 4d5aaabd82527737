#pragma once
// Starting another program, detached from this one: exactly the program file
// at a path, no shell and no arguments, with this program's environment and
// current directory. Only the standard input, output and error are passed on;
// every other open descriptor is closed in the new program. The new program
// keeps running when this one ends.
#include <QString>

namespace xwd {

// Starts the program file at path. Returns its process id, or 0 when the file
// could not be started (no such file, not executable, not a program); then
// *error, when given, says why.
qint64 StartProgramDetached(const QString &path, QString *error = nullptr);

} // namespace xwd
