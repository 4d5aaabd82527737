#include "prefs/ToolFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace xwd {

namespace {

// Keeps the folders and the files the player may run. (The file system
// model's own permission filters hide files that have a permission not asked
// for, so they cannot say "executable files only".)
class ProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

ToolFileDialog::ToolFileDialog(QWidget *parent, ToolKind tool, const QString &startPath)
    : QFileDialog(parent) {
    setObjectName(QStringLiteral("PrefsOpenDlg"));
    const bool dict = tool == Dictionary;
    setWindowTitle(dict ? QStringLiteral("Link Dictionary") : QStringLiteral("Link Thesaurus"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(dict ? QStringLiteral("Dictionary Files (*)")
                       : QStringLiteral("Thesaurus Files (*)"));
    // Folders to walk through and the files the player may run.
    setProxyModel(new ProgramFilter(this));
    const QFileInfo start(startPath);
    if (!startPath.isEmpty() && start.absoluteDir().exists()) {
        setDirectory(start.absolutePath());
        if (start.isFile())
            selectFile(start.fileName());
    } else {
        setDirectory(QDir::currentPath());
    }
}

QString ToolFileDialog::Choose(QWidget *parent, ToolKind tool, const QString &startPath) {
    ToolFileDialog dlg(parent, tool, startPath);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(QFileInfo(dlg.selectedFiles().constFirst()).absoluteFilePath());
}

} // namespace xwd
