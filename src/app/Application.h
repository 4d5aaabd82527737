#pragma once
// The application object. A failure that no command caught never passes
// through Qt's event loop: it ends that command, is shown in the default error
// box with its own text, and the program goes on. It owns the program's clock
// (ProgramClock.h), which every timer and wait of the program reads.
// The default error box and RunCommand are the platform's (ErrorBox.h).
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QString>

namespace xwd {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;
};

// The look of every window, set once after the application object is made:
// the Fusion style, and the Windows font names the forms ask for that
// fontconfig does not already map ("Arial" and "Times New Roman" it maps to
// the Liberation fonts, which the package depends on).
void SetUpLookAndFonts();

} // namespace xwd
