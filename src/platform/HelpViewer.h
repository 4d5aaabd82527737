#pragma once
// The program's help viewer: a window of its own over the help files that are
// compiled at build time (wordlatch5game.qch, and the collection file
// wordlatch5game.qhc that names it), with the contents, the keyword index and
// the page. The help engine lives in the help module, loaded on the first
// request from the first of: the program's folder, the installed module
// folder beside it (InstalledModuleDir), and the build tree's module folder;
// the module stays loaded for the life of the process. The viewer's window
// closes with this object or at the end of the application's event loop,
// whichever comes first.
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/help/HelpModule.h"

namespace xwd {

enum class HelpRequest {
    Contents,   // the contents, at the first page
    PartialKey, // the keyword index, with a keyword typed in
    Context,    // the topic of a context number
};

class HelpViewer : public QObject {
    Q_OBJECT
public:
    explicit HelpViewer(QObject *parent = nullptr);
    ~HelpViewer() override;
    HelpViewer(const HelpViewer &) = delete;
    HelpViewer &operator=(const HelpViewer &) = delete;

    // Where the help file of that name is: the program's folder, the
    // installed data folder beside it (InstalledDataDir), or where the build
    // tree puts it; the program's folder when it is in none of them.
    QString HelpFile(const QString &fileName) const;

    // Sends one request to the viewer for the help file (the .qhc). Returns
    // an empty text when the viewer shows it, otherwise what went wrong,
    // naming the file looked for when one is missing.
    QString Request(const QString &helpFile, HelpRequest request, const QString &keyword = {},
                    int context = 0);

    // Closes the viewer's window if it is open. Never loads the help module.
    void Quit();

    // Whether the help module has been loaded.
    bool ModuleLoaded() const { return request_ != nullptr; }

    // Tests replace the folders the help files are looked for in (empty: the
    // default places).
    void SetFileFolders(const QStringList &folders) { fileFolders_ = folders; }

private:
    // Loads the module once; false, with what went wrong in failure when
    // the loader says, when there is none.
    bool LoadModule(QString *failure);

    bool looked_ = false;
    QStringList fileFolders_; // empty: the default places
    XwdHelpOpenFn open_ = nullptr;
    XwdHelpRequestFn request_ = nullptr;
    XwdHelpQuitFn quit_ = nullptr;
    XwdHelpCloseFn close_ = nullptr;
    XwdHelpViewer *viewer_ = nullptr;
};

} // namespace xwd
