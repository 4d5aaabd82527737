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
#include <memory>
#include <optional>
#include <vector>

namespace xwd {

namespace {

struct FreeWindowList {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using TReply = std::unique_ptr<T, FreeWindowList>;

// The atoms the requests below name.
enum TAtom {
    kSupportingWmCheck,
    kWmPid,
    kClientListStacking,
    kClientList,
    kActiveWindow,
    kWmState,
    kWmStateProperty,
    kWmStateHidden,
    kAtomCount
};
constexpr const char *kAtomNames[kAtomCount] = {"_NET_SUPPORTING_WM_CHECK",
                                                "_NET_WM_PID",
                                                "_NET_CLIENT_LIST_STACKING",
                                                "_NET_CLIENT_LIST",
                                                "_NET_ACTIVE_WINDOW",
                                                "WM_STATE",
                                                "_NET_WM_STATE",
                                                "_NET_WM_STATE_HIDDEN"};

// One request's view of the X server: Qt's own connection, its root window
// and the atoms of kAtomNames, interned together in one round trip as the
// session opens. Nothing of it outlives the request.
class XSession {
public:
    // The session on Qt's connection; none on any other platform and under
    // the offscreen platform (whose interface exists without a connection).
    static std::optional<XSession> Open() {
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (!app)
            return std::nullopt;
        auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *c = x11 ? x11->connection() : nullptr;
        if (!c || xcb_connection_has_error(c))
            return std::nullopt;
        return XSession(c);
    }

    xcb_connection_t *Connection() const { return c_; }
    xcb_window_t Root() const { return root_; }
    xcb_atom_t Atom(TAtom atom) const { return atoms_[atom]; }

    // Whether the server has the X-Resource extension at version 1.2 or
    // later; asked on the first use in the session.
    bool XResAvailable() {
        if (xres_ < 0) {
            const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c_, &xcb_res_id);
            xres_ = 0;
            if (ext && ext->present) {
                TReply<xcb_res_query_version_reply_t> version(
                    xcb_res_query_version_reply(c_, xcb_res_query_version(c_, 1, 2), nullptr));
                xres_ = version && (version->server_major > 1 ||
                                    (version->server_major == 1 && version->server_minor >= 2));
            }
        }
        return xres_ == 1;
    }

private:
    explicit XSession(xcb_connection_t *c)
        : c_(c), root_(xcb_setup_roots_iterator(xcb_get_setup(c)).data->root) {
        xcb_intern_atom_cookie_t cookies[kAtomCount];
        for (int i = 0; i < kAtomCount; ++i)
            cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
        for (int i = 0; i < kAtomCount; ++i) {
            TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
            atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
    }

    xcb_connection_t *c_;
    xcb_window_t root_;
    xcb_atom_t atoms_[kAtomCount] = {};
    int xres_ = -1; // not asked yet
};

// The 32-bit values of a property of the given type (empty when it is not set).
std::vector<uint32_t> Property32(const XSession &x, xcb_window_t w, xcb_atom_t property,
                                 xcb_atom_t type) {
    xcb_connection_t *c = x.Connection();
    TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager that follows the desktop conventions: the root names a
// check window that names itself.
bool WindowManagerRuns(const XSession &x) {
    const xcb_atom_t check = x.Atom(kSupportingWmCheck);
    const auto onRoot = Property32(x, x.Root(), check, XCB_ATOM_WINDOW);
    if (onRoot.empty())
        return false;
    const auto onChild = Property32(x, onRoot[0], check, XCB_ATOM_WINDOW);
    return !onChild.empty() && onChild[0] == onRoot[0];
}

// The process that owns a window: its _NET_WM_PID, otherwise the local process
// of the client that created it. 0 when neither is known.
qint64 ProcessOf(XSession &x, xcb_window_t w) {
    const auto pid = Property32(x, w, x.Atom(kWmPid), XCB_ATOM_CARDINAL);
    if (!pid.empty() && pid[0] != 0)
        return pid[0];
    if (!x.XResAvailable())
        return 0;
    xcb_connection_t *c = x.Connection();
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
std::vector<xcb_window_t> TopLevelWindows(const XSession &x) {
    xcb_connection_t *c = x.Connection();
    std::vector<xcb_window_t> windows;
    if (WindowManagerRuns(x)) {
        // The managed clients, bottom first; minimised ones are in the list.
        windows = Property32(x, x.Root(), x.Atom(kClientListStacking), XCB_ATOM_WINDOW);
        if (windows.empty())
            windows = Property32(x, x.Root(), x.Atom(kClientList), XCB_ATOM_WINDOW);
    } else {
        // The root's children, bottom first; every program also owns unmapped
        // helper windows, so only viewable ones count.
        TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, x.Root()), nullptr));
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

bool WindowAlive(const XSession &x, xcb_window_t w) {
    xcb_connection_t *c = x.Connection();
    TReply<xcb_get_window_attributes_reply_t> attr(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return attr != nullptr;
}

bool Exists(XSession &x, const ToolWindow &window) {
    return !window.IsNull() && WindowAlive(x, window.Window) &&
           ProcessOf(x, window.Window) == window.ProcessId;
}

void SendToRoot(const XSession &x, xcb_window_t w, TAtom message, uint32_t d0, uint32_t d1 = 0,
                uint32_t d2 = 0) {
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = x.Atom(message);
    ev.data.data32[0] = d0;
    ev.data.data32[1] = d1;
    ev.data.data32[2] = d2;
    xcb_send_event(x.Connection(), 0, x.Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
}

void RaiseAndMap(const XSession &x, xcb_window_t w) {
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_map_window(x.Connection(), w);
    xcb_configure_window(x.Connection(), w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
}

} // namespace

bool ToolWindowsAvailable() { return XSession::Open().has_value(); }

void EnumToolWindows(const std::function<bool(const ToolWindow &)> &visit) {
    std::optional<XSession> x = XSession::Open();
    if (!x)
        return;
    for (xcb_window_t w : TopLevelWindows(*x))
        if (!visit({w, ProcessOf(*x, w)}))
            return;
}

bool ToolWindowExists(const ToolWindow &window) {
    std::optional<XSession> x = XSession::Open();
    return x && Exists(*x, window);
}

bool BringToolWindowToTop(const ToolWindow &window) {
    std::optional<XSession> x = XSession::Open();
    if (!x || !Exists(*x, window))
        return false;
    if (WindowManagerRuns(*x)) {
        // Source 2 (a pager's request): honoured without focus-stealing checks.
        SendToRoot(*x, window.Window, kActiveWindow, 2, XCB_CURRENT_TIME, 0);
    } else {
        RaiseAndMap(*x, window.Window);
        xcb_set_input_focus(x->Connection(), XCB_INPUT_FOCUS_POINTER_ROOT, window.Window,
                            XCB_CURRENT_TIME);
    }
    xcb_flush(x->Connection());
    return true;
}

bool ToolWindowIsMinimised(const ToolWindow &window) {
    std::optional<XSession> x = XSession::Open();
    if (!x || !Exists(*x, window))
        return false;
    const xcb_atom_t wmState = x->Atom(kWmState);
    const auto state = Property32(*x, window.Window, wmState, wmState);
    if (!state.empty() && state[0] == 3) // IconicState
        return true;
    const xcb_atom_t hidden = x->Atom(kWmStateHidden);
    for (uint32_t s : Property32(*x, window.Window, x->Atom(kWmStateProperty), XCB_ATOM_ATOM))
        if (s == hidden)
            return true;
    return false;
}

void ShowToolWindowNormal(const ToolWindow &window) {
    std::optional<XSession> x = XSession::Open();
    if (!x || !Exists(*x, window))
        return;
    // Mapping an iconic client asks the window manager to restore it.
    RaiseAndMap(*x, window.Window);
    if (WindowManagerRuns(*x))
        SendToRoot(*x, window.Window, kActiveWindow, 2, XCB_CURRENT_TIME, 0);
    xcb_flush(x->Connection());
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
