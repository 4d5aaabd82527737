#include "platform/help/HelpModule.h"

#include "platform/help/HelpViewerWindow.h"

#include <QByteArray>
#include <QFile>
#include <memory>

namespace xwd {

namespace {

std::unique_ptr<HelpViewerWindow> &Viewer() {
    static std::unique_ptr<HelpViewerWindow> viewer;
    return viewer;
}

QByteArray &Answer() {
    static QByteArray answer;
    return answer;
}

const char *Reply(const QString &failure) {
    if (failure.isEmpty())
        return nullptr;
    Answer() = failure.toUtf8();
    return Answer().constData();
}

} // namespace

extern "C" {

const char *xwd_help_request(const char *collection, int request, const char *keyword,
                             int context) {
    const QString file = QFile::decodeName(collection);
    std::unique_ptr<HelpViewerWindow> &viewer = Viewer();
    if (viewer && viewer->Collection() != file)
        viewer.reset();
    if (!viewer) {
        auto fresh = std::make_unique<HelpViewerWindow>();
        const QString failure = fresh->Open(file);
        if (!failure.isEmpty())
            return Reply(failure);
        viewer = std::move(fresh);
    }
    switch (request) {
    case XwdHelpContents: viewer->ShowContents(); return nullptr;
    case XwdHelpPartialKey:
        viewer->ShowIndex(QString::fromUtf8(keyword ? keyword : ""));
        return nullptr;
    case XwdHelpContext: return Reply(viewer->ShowContext(context));
    default: return Reply(QStringLiteral("Unknown help request %1.").arg(request));
    }
}

void xwd_help_quit() { Viewer().reset(); }
}

} // namespace xwd
