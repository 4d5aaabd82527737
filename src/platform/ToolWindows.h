#pragma once
// Top-level windows of other programs on the X display the program runs on,
// found by the process that owns them, and brought to the front.
//
// With a window manager the windows are its managed clients (minimised ones
// included), otherwise the viewable children of the root window. A window's
// process is its _NET_WM_PID, or what the X-Resource extension knows of the
// client that created it. Without an X11 connection (another window system,
// or the offscreen platform) no window is ever found and none is brought
// forward.
#include <QtGlobal>
#include <functional>

namespace xwd {

// A top-level window with the process that owned it when it was found. Window
// ids are reused, so the window counts as the same one only while its id
// still belongs to that process.
struct ToolWindow {
    quint32 Window = 0;
    qint64 ProcessId = 0;
    bool IsNull() const { return Window == 0; }
    bool operator==(const ToolWindow &) const = default;
};

// Whether the program talks to an X server.
bool ToolWindowsAvailable();

// Calls visit for every top-level window from the top of the stacking order
// down, until visit returns false.
void EnumToolWindows(const std::function<bool(const ToolWindow &)> &visit);

// Waits until process pid has a top-level window, polling every 20 ms in a
// local event loop that leaves out user input, for at most timeoutMs. True
// when it has one. Returns at once without an X11 connection.
// This is the one wait that runs on the real clock rather than the program's:
// it waits for another program, which runs in real time, and a manual
// program clock that only a test moves would never let it end.
bool WaitForProcessWindow(qint64 pid, int timeoutMs);

// Whether the window still exists and still belongs to its process.
bool ToolWindowExists(const ToolWindow &window);

// Brings the window to the top of the stack and gives it the focus. False,
// doing nothing, when the window is null or has gone.
bool BringToolWindowToTop(const ToolWindow &window);

// Minimised: WM_STATE Iconic or _NET_WM_STATE_HIDDEN.
bool ToolWindowIsMinimised(const ToolWindow &window);

// Shows a minimised window in its normal state again.
void ShowToolWindowNormal(const ToolWindow &window);

} // namespace xwd
