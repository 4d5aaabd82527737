#pragma once
// The file chooser of the tool paths. Programs on Linux carry no extension,
// so the one filter covers every file and the list shows the folders and the
// files the player may run.
#include <QFileDialog>

namespace xwd {

class ToolFileDialog : public QFileDialog {
    Q_OBJECT
public:
    enum ToolKind { Dictionary, Thesaurus };
    // Starts in the folder of startPath when it has one that exists, else in
    // the current directory.
    ToolFileDialog(QWidget *parent, ToolKind tool, const QString &startPath);

    // The chosen file's full native path, or empty when the player cancels.
    static QString Choose(QWidget *parent, ToolKind tool, const QString &startPath);
};

} // namespace xwd
