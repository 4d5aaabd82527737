#pragma once
// The program's run-time modules (sound, help, printing) are found one way:
// in the first folder that holds a file of the module's name which loads and
// has every entry point asked for. A module found stays loaded for the life
// of the process: unloading a Qt library mid-run is not safe.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>
#include <vector>

namespace xwd {

// Where a module is looked for, in order: the program's own folder (while an
// application exists), the installed module folder, and buildDir, the build
// tree's module folder.
QStringList ModuleFolders(const QString &buildDir);

// The entry points named by symbols, in their order, of the first file
// fileName in folders that loads and has all of them; empty when no file
// does. failure, when given, receives the loader's last complaint.
std::vector<QFunctionPointer> LoadModuleEntries(const QStringList &folders, const QString &fileName,
                                                std::initializer_list<const char *> symbols,
                                                QString *failure = nullptr);

} // namespace xwd
