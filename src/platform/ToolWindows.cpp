#include "platform/ToolWindows.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#ifdef XWD_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xwd {

namespace {

struct FreeWindowList {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using TReply = std::unique_ptr<T, FreeWindowList>;

// Qt's own connection to the X server; null on any other platform and under
// the offscreen platform (whose interface exists without a connection).
xcb_connection_t *Connection() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

xcb_window_t Root(xcb_connection_t *c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name) {
    static std::map<std::string, xcb_atom_t> atoms; // one connection for the program's life
    const auto found = atoms.find(name);
    if (found != atoms.end())
        return found->second;
    TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    atoms.emplace(name, atom);
    return atom;
}

// The 32-bit values of a property of the given type (empty when it is not set).
std::vector<uint32_t> Property32(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property,
                                 xcb_atom_t type) {
    TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager that follows the desktop conventions: the root names a
// check window that names itself.
bool WindowManagerRuns(xcb_connection_t *c) {
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = Property32(c, Root(c), check, XCB_ATOM_WINDOW);
    if (onRoot.empty())
        return false;
    const auto onChild = Property32(c, onRoot[0], check, XCB_ATOM_WINDOW);
    return !onChild.empty() && onChild[0] == onRoot[0];
}

bool XResAvailable(xcb_connection_t *c) {
    static int state = -1;
    if (state < 0) {
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_res_id);
        state = 0;
        if (ext && ext->present) {
            TReply<xcb_res_query_version_reply_t> version(
                xcb_res_query_version_reply(c, xcb_res_query_version(c, 1, 2), nullptr));
            state = version && (version->server_major > 1 ||
                                (version->server_major == 1 && version->server_minor >= 2));
        }
    }
    return state == 1;
}

// The process that owns a window: its _NET_WM_PID, otherwise the local process
// of the client that created it. 0 when neither is known.
qint64 ProcessOf(xcb_connection_t *c, xcb_window_t w) {
    const auto pid = Property32(c, w, Atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    if (!pid.empty() && pid[0] != 0)
        return pid[0];
    if (!XResAvailable(c))
        return 0;
    xcb_res_client_id_spec_t wanted{w, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    TReply<xcb_res_query_client_ids_reply_t> reply(
        xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &wanted), nullptr));
    if (!reply)
        return 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem;
         xcb_res_client_id_value_next(&it)) {
        [[maybe_unused]] const auto &[client, byteLength] = *it.data;
        if ((client.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
            xcb_res_client_id_value_value_length(it.data) >= 1)
            return *xcb_res_client_id_value_value(it.data);
    }
    return 0;
}

// The top-level windows from the top of the stacking order down.
std::vector<xcb_window_t> TopLevelWindows(xcb_connection_t *c) {
    std::vector<xcb_window_t> windows;
    if (WindowManagerRuns(c)) {
        // The managed clients, bottom first; minimised ones are in the list.
        windows = Property32(c, Root(c), Atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
        if (windows.empty())
            windows = Property32(c, Root(c), Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    } else {
        // The root's children, bottom first; every program also owns unmapped
        // helper windows, so only viewable ones count.
        TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, Root(c)), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            const int n = xcb_query_tree_children_length(tree.get());
            std::vector<xcb_get_window_attributes_cookie_t> cookies;
            for (int i = 0; i < n; ++i)
                cookies.push_back(xcb_get_window_attributes(c, children[i]));
            for (int i = 0; i < n; ++i) {
                TReply<xcb_get_window_attributes_reply_t> attr(
                    xcb_get_window_attributes_reply(c, cookies[size_t(i)], nullptr));
                if (attr && attr->map_state == XCB_MAP_STATE_VIEWABLE && !attr->override_redirect)
                    windows.push_back(children[i]);
            }
        }
    }
    return {windows.rbegin(), windows.rend()};
}

bool WindowAlive(xcb_connection_t *c, xcb_window_t w) {
    TReply<xcb_get_window_attributes_reply_t> attr(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return attr != nullptr;
}

void SendToRoot(xcb_connection_t *c, xcb_window_t w, const char *message, uint32_t d0,
                uint32_t d1 = 0, uint32_t d2 = 0) {
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = Atom(c, message);
    ev.data.data32[0] = d0;
    ev.data.data32[1] = d1;
    ev.data.data32[2] = d2;
    xcb_send_event(c, 0, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
}

void RaiseAndMap(xcb_connection_t *c, xcb_window_t w) {
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_map_window(c, w);
    xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

} // namespace

bool ToolWindowsAvailable() { return Connection() != nullptr; }

void EnumToolWindows(const std::function<bool(const ToolWindow &)> &visit) {
    xcb_connection_t *c = Connection();
    if (!c)
        return;
    for (xcb_window_t w : TopLevelWindows(c))
        if (!visit({w, ProcessOf(c, w)}))
            return;
}

bool ToolWindowExists(const ToolWindow &window) {
    xcb_connection_t *c = Connection();
    return c && !window.IsNull() && WindowAlive(c, window.Window) &&
           ProcessOf(c, window.Window) == window.ProcessId;
}

bool BringToolWindowToTop(const ToolWindow &window) {
    xcb_connection_t *c = Connection();
    if (!ToolWindowExists(window))
        return false;
    if (WindowManagerRuns(c)) {
        // Source 2 (a pager's request): honoured without focus-stealing checks.
        SendToRoot(c, window.Window, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME, 0);
    } else {
        RaiseAndMap(c, window.Window);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window.Window, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
    return true;
}

bool ToolWindowIsMinimised(const ToolWindow &window) {
    xcb_connection_t *c = Connection();
    if (!ToolWindowExists(window))
        return false;
    const xcb_atom_t wmState = Atom(c, "WM_STATE");
    const auto state = Property32(c, window.Window, wmState, wmState);
    if (!state.empty() && state[0] == 3) // IconicState
        return true;
    const xcb_atom_t hidden = Atom(c, "_NET_WM_STATE_HIDDEN");
    for (uint32_t s : Property32(c, window.Window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM))
        if (s == hidden)
            return true;
    return false;
}

void ShowToolWindowNormal(const ToolWindow &window) {
    xcb_connection_t *c = Connection();
    if (!ToolWindowExists(window))
        return;
    // Mapping an iconic client asks the window manager to restore it.
    RaiseAndMap(c, window.Window);
    if (WindowManagerRuns(c))
        SendToRoot(c, window.Window, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME, 0);
    xcb_flush(c);
}

#else // no X11 support built in: nothing is ever found

bool ToolWindowsAvailable() { return false; }
void EnumToolWindows(const std::function<bool(const ToolWindow &)> &) {}
bool ToolWindowExists(const ToolWindow &) { return false; }
bool BringToolWindowToTop(const ToolWindow &) { return false; }
bool ToolWindowIsMinimised(const ToolWindow &) { return false; }
void ShowToolWindowNormal(const ToolWindow &) {}

#endif

bool WaitForProcessWindow(qint64 pid, int timeoutMs) {
    const auto hasWindow = [pid] {
        bool found = false;
        EnumToolWindows([&](const ToolWindow &w) {
            found = w.ProcessId == pid;
            return !found;
        });
        return found;
    };
    if (!ToolWindowsAvailable() || pid <= 0)
        return false;
    if (hasWindow())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    bool found = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        found = hasWindow();
        if (found || deadline.hasExpired())
            loop.quit();
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return found;
}

} // namespace xwd
