#include "XwdToolFileDialog.h"

#include <QDir>
#include <QFileInfo>

TXwdToolFileDialog::TXwdToolFileDialog(QWidget *parent, TTool tool, const QString &startPath)
    : QFileDialog(parent) {
    setObjectName(QStringLiteral("PrefsOpenDlg"));
    const bool dict = tool == Dictionary;
    setWindowTitle(dict ? QStringLiteral("Link Dictionary") : QStringLiteral("Link Thesaurus"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(dict ? QStringLiteral("Dictionary Files (*)") : QStringLiteral("Thesaurus Files (*)"));
    // Folders to walk through and the files the player may run.
    setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot);
    const QFileInfo start(startPath);
    if (!startPath.isEmpty() && start.absoluteDir().exists()) {
        setDirectory(start.absolutePath());
        if (start.isFile())
            selectFile(start.fileName());
    } else {
        setDirectory(QDir::currentPath());
    }
}

QString TXwdToolFileDialog::Choose(QWidget *parent, TTool tool, const QString &startPath) {
    TXwdToolFileDialog dlg(parent, tool, startPath);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(QFileInfo(dlg.selectedFiles().constFirst()).absoluteFilePath());
}
