// Program entry.
#include "FileNames.h"
#include "InstallLayout.h"
#include "LaunchUnit.h"
#include "SFXUnit.h"
#include "ScoreUnit.h"
#include "XwdGameAboutUnit.h"
#include "XwdGameApplication.h"
#include "XwdGameClockUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdVersion.h"

#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

// Runs once the main window's first painting has been handed to the screen:
// sets the program's icon (decoding its pictures would only hold the first
// painting back) and, with XWD_STARTUP_PROBE=1, prints the CLOCK_MONOTONIC
// time as "first-paint-ns N" and quits (the start-up benchmark; its launcher
// starts the clock).
class TAfterFirstPaint : public QObject {
public:
    TAfterFirstPaint(QWidget *window, bool probe) : window_(window), probe_(probe) {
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

} // namespace

int main(int argc, char **argv) {
    // --version alone prints the version and needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("wordlatch5game " XWD_VERSION "\n");
        return 0;
    }
    TXwdGameApplication app(argc, argv);
    SetUpLookAndFonts();
    QGuiApplication::setDesktopFileName(QStringLiteral("wordlatch5game"));

    // The main window and the long-lived modules, in the order they are created;
    // they live until exit.
    auto mainForm = std::make_unique<TXwdGameMainForm>();
    auto procs = std::make_unique<TXwdProcs>();
    XwdProcs = procs.get();
    auto soundFx = std::make_unique<TSoundFX>();
    SoundFX = soundFx.get();
    auto aboutForm = std::make_unique<TXwdGameAboutForm>();
    XwdGameAboutForm = aboutForm.get();
    // The windows below belong to the main window: none keeps the program
    // running once it has closed.
    auto gameClock = std::make_unique<TGameClockForm>(mainForm.get());
    GameClockForm = gameClock.get();
    auto launchModule = std::make_unique<TLaunchModule>();
    LaunchModule = launchModule.get();
    // The printing module needs no object of its own: it is loaded with the
    // first Print.
    auto scoreForm = std::make_unique<TScoreForm>(mainForm.get());
    ScoreForm = scoreForm.get();
    // The preferences dialog, about a megabyte of controls, is made by the
    // first Preferences command and then kept, hidden, until exit.

    QApplication::setApplicationName(ApplicationTitle);
    // Paths as the file system names them, byte for byte: a name that is not
    // UTF-8 keeps its bytes, so the puzzle file it names opens and saves.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << DecodeFileName(argv[i]);
    mainForm->CommandLine = PrepareInstalledStart(args);

    auto afterFirstPaint = std::make_unique<TAfterFirstPaint>(
        mainForm.get(), qEnvironmentVariableIntValue("XWD_STARTUP_PROBE") == 1);

    mainForm->show();
    const int code = QApplication::exec();
    // The windows go first: closing them may still reach the modules.
    afterFirstPaint.reset();
    ScoreForm = nullptr;
    scoreForm.reset();
    GameClockForm = nullptr;
    gameClock.reset();
    mainForm.reset();
    aboutForm.reset();
    launchModule.reset();
    SoundFX = nullptr;
    soundFx.reset();
    XwdProcs = nullptr;
    procs.reset();
    return code;
}
