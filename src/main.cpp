// Program entry.
#include "XwdVersion.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/Services.h"
#include "platform/FileNames.h"
#include "platform/InstallLayout.h"

#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

using namespace xwd;

namespace {

// Runs once the main window's first painting has been handed to the screen:
// sets the program's icon (decoding its pictures would only hold the first
// painting back) and, with XWD_STARTUP_PROBE=1, prints the CLOCK_MONOTONIC
// time as "first-paint-ns N" and quits (the start-up benchmark; its launcher
// starts the clock).
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget *window, bool probe) : window_(window), probe_(probe) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                if (probe_) {
                    timespec t{};
                    clock_gettime(CLOCK_MONOTONIC, &t);
                    std::printf("first-paint-ns %lld\n",
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                    std::fflush(stdout);
                }
                QApplication::setWindowIcon(ProgramIcon());
                if (probe_)
                    QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *window_;
    bool probe_;
    bool painted_ = false;
};

// With XWD_PAINT_REPORT=1, prints "painted NAME" for each painting of a named
// widget ("painted NAME viewport" for a scroll area's viewport), so that a test
// on a real display can count how often a window is drawn.
class PaintReport : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint)
            return false;
        const auto *area = qobject_cast<QAbstractScrollArea *>(watched->parent());
        const bool viewport = area && area->viewport() == watched;
        const QObject *named = viewport ? area : watched;
        if (!named->objectName().isEmpty()) {
            std::printf("painted %s%s\n", qUtf8Printable(named->objectName()),
                        viewport ? " viewport" : "");
            std::fflush(stdout);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv) {
    // --version alone prints the version and needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("wordlatch5game " XWD_VERSION "\n");
        return 0;
    }
    Application app(argc, argv);
    SetUpLookAndFonts();
    QGuiApplication::setDesktopFileName(QStringLiteral("wordlatch5game"));

    // The program's services, then the main window, which is handed them;
    // the window goes first at exit, since closing it may still reach them.
    auto services = std::make_unique<Services>();
    auto mainWindow = std::make_unique<MainWindow>(*services);

    QApplication::setApplicationName(ApplicationTitle);
    // Paths as the file system names them, byte for byte: a name that is not
    // UTF-8 keeps its bytes, so the puzzle file it names opens and saves.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << DecodeFileName(argv[i]);
    mainWindow->CommandLine = PrepareInstalledStart(args);

    auto afterFirstPaint = std::make_unique<AfterFirstPaint>(
        mainWindow.get(), qEnvironmentVariableIntValue("XWD_STARTUP_PROBE") == 1);

    PaintReport paintReport;
    if (qEnvironmentVariableIntValue("XWD_PAINT_REPORT") == 1)
        app.installEventFilter(&paintReport);

    mainWindow->show();
    const int code = QApplication::exec();
    afterFirstPaint.reset();
    mainWindow.reset();
    services.reset();
    return code;
}
