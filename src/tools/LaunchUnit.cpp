#include "LaunchUnit.h"

#include "ProgramStarter.h"

TLaunchModule *LaunchModule = nullptr;

TLaunchModule::TLaunchModule(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("LaunchModule"));
}

TLaunchModule::~TLaunchModule() {
    if (LaunchModule == this)
        LaunchModule = nullptr;
}

void TLaunchModule::ActivateTool(const QString &path) {
    const TToolWindow window = ToolWindows.at(size_t(ToolIndex));
    if (!BringToolWindowToTop(window)) {
        LaunchTool(path);
        return;
    }
    if (ToolWindowIsMinimised(window))
        ShowToolWindowNormal(window);
}

bool TLaunchModule::LaunchTool(const QString &path) {
    QString failure;
    const qint64 pid = StartProgramDetached(path, &failure);
    if (pid == 0)
        throw ELaunchError(failure.toStdString());
    ProcessInfo = {pid};
    TargetProcessId = quint32(pid);
    // Ready means the new program shows a top-level window.
    WaitForProcessWindow(pid, ReadyWaitMs);
    EnumToolWindows([this](const TToolWindow &w) { return FindToolWindow(w, this); });
    return !ToolWindows.at(size_t(ToolIndex)).IsNull();
}

bool TLaunchModule::FindToolWindow(const TToolWindow &window, TLaunchModule *module) {
    if (window.ProcessId != qint64(module->TargetProcessId))
        return true;
    module->ToolWindows.at(size_t(module->ToolIndex)) = window;
    return false;
}
