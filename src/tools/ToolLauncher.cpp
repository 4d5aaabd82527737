#include "tools/ToolLauncher.h"

#include "platform/ProgramStarter.h"

namespace xwd {

ToolLauncher::ToolLauncher(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("LaunchModule"));
}

ToolLauncher::~ToolLauncher() = default;

void ToolLauncher::ActivateTool(const QString &path) {
    const ToolWindow window = ToolWindows.at(size_t(ToolIndex));
    if (!BringToolWindowToTop(window)) {
        LaunchTool(path);
        return;
    }
    if (ToolWindowIsMinimised(window))
        ShowToolWindowNormal(window);
}

bool ToolLauncher::LaunchTool(const QString &path) {
    QString failure;
    const qint64 pid = StartProgramDetached(path, &failure);
    if (pid == 0)
        throw LaunchError(failure.toStdString());
    ProcessInfo = {pid};
    TargetProcessId = quint32(pid);
    // Ready means the new program shows a top-level window.
    WaitForProcessWindow(pid, ReadyWaitMs);
    EnumToolWindows([this](const ToolWindow &w) { return FindToolWindow(w, this); });
    return !ToolWindows.at(size_t(ToolIndex)).IsNull();
}

bool ToolLauncher::FindToolWindow(const ToolWindow &window, ToolLauncher *module) {
    if (window.ProcessId != qint64(module->TargetProcessId))
        return true;
    module->ToolWindows.at(size_t(module->ToolIndex)) = window;
    return false;
}

} // namespace xwd
