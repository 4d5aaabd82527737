#pragma once
// The tool launcher: starts the player's dictionary and thesaurus programs and
// remembers, for each Tools menu position, the top-level window of the program
// it last started there, so that the next command brings that window forward
// instead of starting a second copy.
#include <QObject>
#include <QString>
#include <array>
#include <stdexcept>

#include "platform/ToolWindows.h"

namespace xwd {

// The program file could not be started (missing, not executable, not a
// program). Carries the platform's reason.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the last successful start gave. Linux has no process or thread handles
// to keep: the process id is all there is.
struct ProcessInformation {
    qint64 ProcessId = 0;
};

class ToolLauncher : public QObject {
    Q_OBJECT
public:
    explicit ToolLauncher(QObject *parent = nullptr);
    ~ToolLauncher() override;

    ProcessInformation ProcessInfo;
    std::array<ToolWindow, 6> ToolWindows{}; // by Tools menu position; null: none
    quint32 TargetProcessId = 0;
    qint32 ToolIndex = 0; // set by the caller before each activation
    // How long a new program may take to show its first window. Tests on a
    // busy machine allow more.
    int ReadyWaitMs = 1000;

    // Brings the window remembered at ToolIndex to the front (restoring it when
    // minimised), or starts the program at path when there is none or it has
    // gone. Throws LaunchError when the program cannot be started.
    void ActivateTool(const QString &path);
    // Starts the program at path and remembers its first top-level window at
    // ToolIndex; true when that slot then holds a window. Throws LaunchError
    // when the program cannot be started (the slot keeps what it held).
    bool LaunchTool(const QString &path);
    // The window search's visitor: stores a window of TargetProcessId at
    // ToolIndex and ends the search; otherwise goes on.
    static bool FindToolWindow(const ToolWindow &window, ToolLauncher *module);
};

} // namespace xwd
