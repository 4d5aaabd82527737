#pragma once
// Where an installed program finds its parts, and how an installed program
// starts. The folders are found from the program's own folder, so an
// installed tree works wherever it lies (/usr, a temporary prefix, a package
// unpacked into any folder):
//   <prefix>/bin/wordlatch5game           the program
//   <prefix>/libexec/wordlatch5game/      modules loaded at run time (sound)
//   <prefix>/share/wordlatch5game/        run-time data (the puzzle book)
// The relative paths come from the build's install layout (GNUInstallDirs).
#include <QIcon>
#include <QString>
#include <QStringList>

namespace xwd {

// The folder of the modules the program loads at run time, beside an
// installed program (it need not exist).
QString InstalledModuleDir();

// The folder of the installed run-time data (it need not exist).
QString InstalledDataDir();

// The player's own puzzles folder: $XDG_DATA_HOME/Wordlatch32/Puzzles.
QString PlayerPuzzleDir();

// Prepares the start of an installed program and returns the command line
// to use (arguments after the program name). Does nothing and returns args
// unchanged when no installed puzzle book lies in InstalledDataDir(): a
// program run from its build tree starts where it was started.
//
// Installed: makes the player's puzzles folder; while FirstTime reads 0 and
// the folder holds neither a book nor any puzzle file, copies the installed
// book and its list there (the start-up then unpacks them: a player's own
// puzzles of the same names are never overwritten); makes a relative puzzle
// argument absolute against the current folder; then makes the puzzles folder
// the current folder. Any failure leaves the current folder as it was.
QStringList PrepareInstalledStart(const QStringList &args);

// The program's icon, from the copy in the program's resources (the same
// pictures the desktop's icon theme holds as "wordlatch5game").
QIcon ProgramIcon();

} // namespace xwd
