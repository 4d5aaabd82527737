#include "platform/ModuleLibrary.h"

#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace xwd {

QStringList ModuleFolders(const QString &buildDir) {
    QStringList folders;
    if (qApp)
        folders << QCoreApplication::applicationDirPath();
    folders << InstalledModuleDir() << buildDir;
    return folders;
}

std::vector<QFunctionPointer> LoadModuleEntries(const QStringList &folders, const QString &fileName,
                                                std::initializer_list<const char *> symbols,
                                                QString *failure) {
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(fileName);
        if (folder.isEmpty() || !QFileInfo(file).isFile())
            continue;
        QLibrary lib(file);
        if (!lib.load()) {
            if (failure)
                *failure = lib.errorString();
            continue;
        }
        std::vector<QFunctionPointer> entries;
        for (const char *symbol : symbols) {
            const QFunctionPointer entry = lib.resolve(symbol);
            if (!entry)
                break;
            entries.push_back(entry);
        }
        if (entries.size() == symbols.size())
            return entries;
    }
    return {};
}

} // namespace xwd
