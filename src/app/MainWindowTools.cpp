// The main window's Tools and Help commands: the player's dictionary and
// thesaurus, the help viewer and the About box.
#include "app/CommandTable.h"
#include "app/MainWindow.h"

#include "app/Services.h"

#include "platform/HelpViewer.h"
#include "platform/Settings.h"
#include "procs/PuzzleDocument.h"
#include "tools/AboutBox.h"
#include "tools/ToolLauncher.h"

#include <QAction>
#include <QFileInfo>
#include <stdexcept>
#include <string>

namespace xwd {

namespace {

const QString kNotConfigured = QStringLiteral(" has not been properly configured.");
const QString kHelpFileName = QStringLiteral("wordlatch5game.qhc");
constexpr int kWantMoreContext = 31;

// "&Dictionary..." -> "Dictionary": after the leading "&", up to the first "...".
QString ToolName(const QString &caption) {
    const QString name = caption.startsWith(u'&') ? caption.mid(1) : caption;
    const qsizetype dots = name.indexOf(QStringLiteral("..."));
    return dots < 0 ? name : name.left(dots);
}

// "&Dictionary..." -> "DictPath": the four characters after the leading "&".
QString ToolSettingName(const QString &caption) {
    const QString name = caption.startsWith(u'&') ? caption.mid(1) : caption;
    return name.left(4) + QStringLiteral("Path");
}

bool NamesFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

} // namespace

void MainWindow::OpenTool(QAction *item) {
    const QString caption = item->text();
    // The item names its own setting (DictPath, ThesPath), read with an empty default.
    const QString path = ReadSetting(ToolSettingName(caption), "");
    try {
        if (!NamesFile(path))
            throw LaunchError("no such file");
        ToolLauncher &launcher = services_.Launcher();
        launcher.ToolIndex = qint32(MenuPosition(item));
        launcher.ActivateTool(path);
    } catch (const LaunchError &) {
        doc_.ShowError(ToolName(caption) + kNotConfigured);
    }
}

// The help file lies in the program's own folder; each command looks again.
void MainWindow::SendHelpRequest(HelpRequest request, const QString &keyword, int context) {
    HelpViewer &help = services_.Help();
    const QString helpFile = help.HelpFile(kHelpFileName);
    const QString failure = help.Request(helpFile, request, keyword, context);
    if (!failure.isEmpty())
        doc_.ShowError(failure);
}

void MainWindow::ShowHelpContents() { SendHelpRequest(HelpRequest::Contents); }

void MainWindow::ShowHelpIndex() { SendHelpRequest(HelpRequest::PartialKey, QString()); }

void MainWindow::ShowWantMore() { SendHelpRequest(HelpRequest::Context, {}, kWantMoreContext); }

void MainWindow::ShowAbout() { services_.About().exec(); }

void MainWindow::CloseHelpViewer() { services_.Help().Quit(); }

} // namespace xwd
