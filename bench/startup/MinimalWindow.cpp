// An empty main window. With XWD_STARTUP_PROBE=1 it quits as the game does:
// once the window has been painted and the event queue has run dry.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

class TFirstPaintQuit : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    TFirstPaintQuit probe;
    if (qEnvironmentVariableIntValue("XWD_STARTUP_PROBE") == 1)
        window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
