/*
 * Keeps one help window behind plain C calls on a handle. A request builds the window, or rebuilds
 * it when it names a different collection, then passes the wish on to it. Quitting drops the
 * window but leaves the handle usable, so a later request starts afresh, while closing frees both.
 */
#include "platform/help/HelpModule.h"

#include "platform/help/HelpViewerWindow.h"

#include <QByteArray>
#include <QFile>
#include <memory>

namespace xwd {

struct XwdHelpViewer {
    std::unique_ptr<HelpViewerWindow> window;
    QByteArray answer; // the last message handed out

    const char *Reply(const QString &failure) {
        if (failure.isEmpty())
            return nullptr;
        // The bytes stay in the handle because the returned pointer must outlast this call; the
        // next failure overwrites them.
        answer = failure.toUtf8();
        return answer.constData();
    }
};

extern "C" {

XwdHelpViewer *xwd_help_open() { return std::make_unique<XwdHelpViewer>().release(); }

const char *xwd_help_request(XwdHelpViewer *viewer, const char *collection, int request,
                             const char *keyword, int context) {
    const QString file = QFile::decodeName(collection);
    std::unique_ptr<HelpViewerWindow> &window = viewer->window;
    if (window && window->Collection() != file)
        window.reset();
    if (!window) {
        // The window is stored only after Open succeeds, so a failed collection leaves none behind
        // and the next request tries again.
        auto fresh = std::make_unique<HelpViewerWindow>();
        const QString failure = fresh->Open(file);
        if (!failure.isEmpty())
            return viewer->Reply(failure);
        window = std::move(fresh);
    }
    switch (request) {
    case XwdHelpContents: window->ShowContents(); return nullptr;
    case XwdHelpPartialKey:
        window->ShowIndex(QString::fromUtf8(keyword ? keyword : ""));
        return nullptr;
    case XwdHelpContext: return viewer->Reply(window->ShowContext(context));
    default: return viewer->Reply(QStringLiteral("Unknown help request %1.").arg(request));
    }
}

void xwd_help_quit(XwdHelpViewer *viewer) { viewer->window.reset(); }

void xwd_help_close(XwdHelpViewer *viewer) { delete viewer; }
}

} // namespace xwd
