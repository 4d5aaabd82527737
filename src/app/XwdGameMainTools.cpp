// The main window's Tools and Help commands: the player's dictionary and
// thesaurus, the help viewer and the About box.
#include "XwdGameMainUnit.h"

#include "HelpViewer.h"
#include "LaunchUnit.h"
#include "XwdGameAboutUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdSettingNames.h"
#include "XwdSettings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <stdexcept>
#include <string>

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

// The modules are made at start; a window without them (a test's) fails the
// command instead of the program.
template <class T> T &Module(T *module, const char *name) {
    if (!module)
        throw std::logic_error(std::string(name) + " has not been created.");
    return *module;
}

} // namespace

void TXwdGameMainForm::ToolsMenuItem(QAction *item) {
    const QString caption = item->text();
    // The item names its own setting (DictPath, ThesPath), read with an empty default.
    const QString path = ReadSetting(ToolSettingName(caption), "");
    try {
        if (!NamesFile(path))
            throw ELaunchError("no such file");
        TLaunchModule &launcher = Module(LaunchModule, "LaunchModule");
        launcher.ToolIndex = qint32(Tools1->actions().indexOf(item));
        launcher.ActivateTool(path);
    } catch (const ELaunchError &) {
        XwdProcs->ShowError(ToolName(caption) + kNotConfigured);
    }
}

void TXwdGameMainForm::BookBtnClick() {
    const QString message = QStringLiteral("Dictionary") + kNotConfigured;
    const QString path = ReadSetting(xwd::setting::DictPath);
    if (!NamesFile(path)) {
        XwdProcs->ShowError(message);
        return;
    }
    TLaunchModule &launcher = Module(LaunchModule, "LaunchModule");
    launcher.ToolIndex = 0;
    try {
        launcher.ActivateTool(path);
    } catch (const ELaunchError &) {
        XwdProcs->ShowError(message);
    }
}

// The help file lies in the program's own folder; each command looks again.
void TXwdGameMainForm::SendHelpRequest(THelpRequest request, const QString &keyword, int context) {
    const QString helpFile = ProgramHelpFile(kHelpFileName);
    const QString failure = HelpRequest(helpFile, request, keyword, context);
    if (!failure.isEmpty())
        XwdProcs->ShowError(failure);
}

void TXwdGameMainForm::Contents1Click() { SendHelpRequest(THelpRequest::Contents); }

void TXwdGameMainForm::HelpTopics1Click() { SendHelpRequest(THelpRequest::PartialKey, QString()); }

void TXwdGameMainForm::WantMore1Click() {
    SendHelpRequest(THelpRequest::Context, {}, kWantMoreContext);
}

void TXwdGameMainForm::About1Click() { Module(XwdGameAboutForm, "XwdGameAboutForm").exec(); }

void TXwdGameMainForm::CloseHelpViewer() { QuitHelpViewer(); }
