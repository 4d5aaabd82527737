#include "platform/HelpViewer.h"

#include "platform/InstallLayout.h"
#include "platform/ModuleLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace xwd {

HelpViewer::HelpViewer(QObject *parent) : QObject(parent) {}

HelpViewer::~HelpViewer() {
    if (viewer_)
        close_(viewer_);
}

// Loads the module (ModuleLibrary.h) and opens the viewer.
bool HelpViewer::LoadModule(QString *failure) {
    if (looked_ || !qApp)
        return request_ != nullptr;
    looked_ = true;
    const std::vector<QFunctionPointer> entries = LoadModuleEntries(
        ModuleFolders(QStringLiteral(XWD_HELP_MODULE_DIR)), QStringLiteral(XWD_HELP_MODULE_NAME),
        {"xwd_help_open", "xwd_help_request", "xwd_help_quit", "xwd_help_close"}, failure);
    if (entries.empty())
        return false;
    open_ = reinterpret_cast<XwdHelpOpenFn>(entries[0]);
    request_ = reinterpret_cast<XwdHelpRequestFn>(entries[1]);
    quit_ = reinterpret_cast<XwdHelpQuitFn>(entries[2]);
    close_ = reinterpret_cast<XwdHelpCloseFn>(entries[3]);
    viewer_ = open_();
    // The viewer's window and engine go while the application still runs.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &HelpViewer::Quit);
    return true;
}

QString HelpViewer::HelpFile(const QString &fileName) const {
    const QString exeDir = QCoreApplication::applicationDirPath();
    QStringList folders = fileFolders_;
    if (folders.isEmpty())
        folders = {exeDir, InstalledDataDir(), QStringLiteral(XWD_HELP_FILE_DIR)};
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(fileName);
        if (QFileInfo(file).isFile())
            return QDir::toNativeSeparators(file);
    }
    return QDir::toNativeSeparators(QDir(folders.constFirst()).filePath(fileName));
}

QString HelpViewer::Request(const QString &helpFile, HelpRequest request, const QString &keyword,
                            int context) {
    if (!QFileInfo(helpFile).isFile())
        return QStringLiteral("The help file %1 was not found.").arg(helpFile);
    QString failure;
    if (!LoadModule(&failure))
        return QStringLiteral("The help viewer could not be loaded (%1).")
            .arg(failure.isEmpty() ? QStringLiteral(XWD_HELP_MODULE_NAME " not found") : failure);
    const int code = request == HelpRequest::Contents     ? XwdHelpContents
                     : request == HelpRequest::PartialKey ? XwdHelpPartialKey
                                                          : XwdHelpContext;
    const char *answer = request_(viewer_, QFile::encodeName(helpFile).constData(), code,
                                  keyword.toUtf8().constData(), context);
    return answer ? QString::fromUtf8(answer) : QString();
}

void HelpViewer::Quit() {
    if (viewer_)
        quit_(viewer_);
}

} // namespace xwd
