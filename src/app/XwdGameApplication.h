#pragma once
// The application object. A failure that no command caught never passes
// through Qt's event loop: it ends that command, is shown in the default error
// box with its own text, and the program goes on.
#include <QApplication>
#include <QString>
#include <exception>

inline const QString ApplicationTitle = QStringLiteral("Wordlatch 5 Game");

class TXwdGameApplication : public QApplication {
    Q_OBJECT
public:
    TXwdGameApplication(int &argc, char **argv);
    ~TXwdGameApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // The help file; the help commands make it a full path when they run.
    QString HelpFile = QStringLiteral("Wordlatch5Game.qhc");
};

// The look of every window, set once after the application object is made:
// the Fusion style, and the Windows font names the forms ask for that
// fontconfig does not already map ("Arial" and "Times New Roman" it maps to
// the Liberation fonts, which the package depends on).
void SetUpLookAndFonts();

// The default error box: modal, error icon, OK, the failure's own text.
void ShowException(const QString &text);
void ShowException(const std::exception &failure);

// Runs one command; a failure it does not catch itself goes to the default
// error box. Every entry from Qt into the program's commands goes through it.
template <class F> void RunCommand(F &&command) {
    try {
        command();
    } catch (const std::exception &failure) {
        ShowException(failure);
    } catch (...) {
        ShowException(QStringLiteral("Unknown failure."));
    }
}
