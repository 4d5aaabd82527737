#include "platform/HelpViewer.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace xwd {

HelpViewer::HelpViewer(QObject *parent) : QObject(parent) {}

HelpViewer::~HelpViewer() {
    if (viewer_)
        close_(viewer_);
}

// Loads the module from the first folder holding one that loads and has
// every entry point.
bool HelpViewer::LoadModule(QString *failure) {
    if (!looked_ && qApp) {
        looked_ = true;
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
            auto open = reinterpret_cast<XwdHelpOpenFn>(lib.resolve("xwd_help_open"));
            auto request = reinterpret_cast<XwdHelpRequestFn>(lib.resolve("xwd_help_request"));
            auto quit = reinterpret_cast<XwdHelpQuitFn>(lib.resolve("xwd_help_quit"));
            auto close = reinterpret_cast<XwdHelpCloseFn>(lib.resolve("xwd_help_close"));
            if (!open || !request || !quit || !close)
                continue;
            open_ = open;
            request_ = request;
            quit_ = quit;
            close_ = close;
            viewer_ = open_();
            // The viewer's window and engine go while the application still runs.
            connect(qApp, &QCoreApplication::aboutToQuit, this, &HelpViewer::Quit);
            break;
        }
    }
    return request_ != nullptr;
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
