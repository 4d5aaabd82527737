// A stand-in for the player's dictionary or thesaurus program in the tests:
// a window that reports each start. It is started with no arguments, so it
// writes beside its own program file, in FILE.starts, one line a start:
//   pid=N ppid=N sid=N argc=N cwd=PATH fds=LIST
// (fds: its open descriptors above the standard three). A copy whose file name
// contains "nopid" takes the _NET_WM_PID property off its window, so that only
// the X server knows which process owns it. Its window is small and keeps to
// the lower right corner of the screen, away from the game's grid that other
// tests on the same display look at, and it never takes the keyboard from them.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <limits.h>
#include <string>
#include <unistd.h>

namespace {

std::string OwnFile() {
    char buf[PATH_MAX + 1] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

std::string OpenDescriptors() {
    std::string fds;
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return "?";
    const int own = ::dirfd(dir);
    while (dirent *e = ::readdir(dir)) {
        const int fd = std::atoi(e->d_name);
        if (e->d_name[0] == '.' || fd <= 2 || fd == own)
            continue;
        if (!fds.empty())
            fds += ',';
        fds += std::to_string(fd);
    }
    ::closedir(dir);
    return fds.empty() ? "none" : fds;
}

void RecordStart(int argc) {
    const std::string exe = OwnFile();
    char cwd[PATH_MAX + 1] = {};
    if (!::getcwd(cwd, PATH_MAX))
        cwd[0] = 0;
    const std::string fds = OpenDescriptors(); // before anything else opens one
    if (FILE *f = std::fopen((exe + ".starts").c_str(), "a")) {
        std::fprintf(f, "pid=%d ppid=%d sid=%d argc=%d cwd=%s fds=%s\n", int(::getpid()),
                     int(::getppid()), int(::getsid(0)), argc, cwd, fds.c_str());
        std::fclose(f);
    }
}

void DropPidProperty(QWidget *window) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!atom)
        return;
    xcb_delete_property(c, xcb_window_t(window->winId()), atom->atom);
    std::free(atom);
    xcb_flush(c);
}

} // namespace

int main(int argc, char **argv) {
    RecordStart(argc);
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Tool probe %1").arg(::getpid()));
    window.setWindowTitle(QStringLiteral("Tool probe %1").arg(::getpid()));
    window.resize(200, 60);
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.right() - 260, screen.bottom() - 120);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    window.setAlignment(Qt::AlignCenter);
    if (std::strstr(OwnFile().c_str(), "nopid")) {
        window.winId();
        DropPidProperty(&window);
    }
    window.show();
    return app.exec();
}
