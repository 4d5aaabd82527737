#include "platform/HelpViewer.h"

#include "platform/InstallLayout.h"
#include "platform/help/HelpModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace xwd {

namespace {

struct HelpModule {
    bool looked = false;
    XwdHelpRequestFn request = nullptr;
    XwdHelpQuitFn quit = nullptr;
};

HelpModule &Module() {
    static HelpModule module;
    return module;
}

QStringList &FileFolders() {
    static QStringList folders;
    return folders;
}

// Loads the module from the first folder holding one that loads and has both
// entry points; it stays loaded for the life of the process.
HelpModule *LoadedModule(QString *failure) {
    HelpModule &m = Module();
    if (!m.looked && qApp) {
        m.looked = true;
        const QString exeDir = QCoreApplication::applicationDirPath();
        const QString name = QStringLiteral(XWD_HELP_MODULE_NAME);
        for (const QString &folder :
             {exeDir, InstalledModuleDir(), QStringLiteral(XWD_HELP_MODULE_DIR)}) {
            const QString file = QDir(folder).filePath(name);
            if (!QFileInfo(file).isFile())
                continue;
            QLibrary lib(file);
            if (!lib.load()) {
                *failure = lib.errorString();
                continue;
            }
            auto request = reinterpret_cast<XwdHelpRequestFn>(lib.resolve("xwd_help_request"));
            auto quit = reinterpret_cast<XwdHelpQuitFn>(lib.resolve("xwd_help_quit"));
            if (!request || !quit)
                continue;
            m.request = request;
            m.quit = quit;
            // The viewer and its engine go while the application still runs.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { Module().quit(); });
            break;
        }
    }
    return m.request ? &m : nullptr;
}

} // namespace

QString ProgramHelpFile(const QString &fileName) {
    const QString exeDir = QCoreApplication::applicationDirPath();
    QStringList folders = FileFolders();
    if (folders.isEmpty())
        folders = {exeDir, InstalledDataDir(), QStringLiteral(XWD_HELP_FILE_DIR)};
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(fileName);
        if (QFileInfo(file).isFile())
            return QDir::toNativeSeparators(file);
    }
    return QDir::toNativeSeparators(QDir(folders.constFirst()).filePath(fileName));
}

QString RequestHelp(const QString &helpFile, HelpRequest request, const QString &keyword,
                    int context) {
    if (!QFileInfo(helpFile).isFile())
        return QStringLiteral("The help file %1 was not found.").arg(helpFile);
    QString failure;
    HelpModule *m = LoadedModule(&failure);
    if (!m)
        return QStringLiteral("The help viewer could not be loaded (%1).")
            .arg(failure.isEmpty() ? QStringLiteral(XWD_HELP_MODULE_NAME " not found") : failure);
    const int code = request == HelpRequest::Contents     ? XwdHelpContents
                     : request == HelpRequest::PartialKey ? XwdHelpPartialKey
                                                          : XwdHelpContext;
    const char *answer = m->request(QFile::encodeName(helpFile).constData(), code,
                                    keyword.toUtf8().constData(), context);
    return answer ? QString::fromUtf8(answer) : QString();
}

void QuitHelpViewer() {
    if (Module().quit)
        Module().quit();
}

bool HelpModuleLoaded() { return Module().request != nullptr; }

void SetHelpFileFolders(const QStringList &folders) { FileFolders() = folders; }

} // namespace xwd
