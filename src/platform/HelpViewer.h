#pragma once
// The program's help viewer: a window of its own over the help files that are
// compiled at build time (wordlatch5game.qch, and the collection file
// wordlatch5game.qhc that names it), with the contents, the keyword index and
// the page. The help engine lives in the help module, loaded on the first
// request from the first of: the program's folder, the installed module
// folder beside it (InstalledModuleDir), and the build tree's module folder.
#include <QString>
#include <QStringList>

namespace xwd {

enum class HelpRequest {
    Contents,   // the contents, at the first page
    PartialKey, // the keyword index, with a keyword typed in
    Context,    // the topic of a context number
};

// Where the help file of that name is: the program's folder, the installed
// data folder beside it (InstalledDataDir), or where the build tree puts it; the
// program's folder when it is in none of them.
QString ProgramHelpFile(const QString &fileName);

// Sends one request to the viewer for the help file (the .qhc). Returns an
// empty text when the viewer shows it, otherwise what went wrong, naming the
// file looked for when one is missing.
QString RequestHelp(const QString &helpFile, HelpRequest request, const QString &keyword = {},
                    int context = 0);

// Closes the viewer if it is open. Never loads the help module.
void QuitHelpViewer();

// Whether the help module has been loaded.
bool HelpModuleLoaded();

// Tests replace the folders the help files are looked for in (empty: the
// default places).
void SetHelpFileFolders(const QStringList &folders);

} // namespace xwd
