// An empty main window with the game's menu bar (the same menus and items,
// none of them doing anything). With XWD_STARTUP_PROBE=1 it prints the
// CLOCK_MONOTONIC time right after its first painting as "first-paint-ns N"
// and quits, as the game does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class TFirstPaintQuit : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Runs once the painting has been handed to the screen.
            QTimer::singleShot(0, qApp, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("first-paint-ns %lld\n",
                            static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

// The game's menus: a title, then its items ("-" a separator, a tab before
// the shortcut).
const char *const kMenus[][12] = {
    {"&Puzzle", "&Solve...", "-", "Sa&ve\tCtrl+S", "-", "&Print...\tCtrl+P", "P&rinter Setup...",
     "-", "E&xit\tCtrl+X", nullptr},
    {"&Options ", "&Score Puzzle", "Show &Clock...", "&Revert to Saved", "-", "Swap &Mouse", "-",
     "&Auto Arrange\tF9", "&Preferences...", nullptr},
    {"&Tools", "&Dictionary...\tCtrl+D", "&Thesaurus...", nullptr},
    {"&Help", "&Contents", "&Keyword Index", "&Want More?", "-", "&About...", nullptr},
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->setNativeMenuBar(false);
    for (const auto &items : kMenus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromUtf8(items[0]));
        for (int i = 1; items[i]; ++i) {
            const QString item = QString::fromUtf8(items[i]);
            if (item == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            const QStringList parts = item.split(QLatin1Char('\t'));
            QAction *a = menu->addAction(parts[0]);
            if (parts.size() > 1)
                a->setShortcut(QKeySequence(parts[1]));
        }
    }
    window.resize(421, 386);
    TFirstPaintQuit probe;
    if (qEnvironmentVariableIntValue("XWD_STARTUP_PROBE") == 1)
        window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
