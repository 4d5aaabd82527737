#include "app/Application.h"

#include "platform/ProgramClock.h"
#include "platform/SystemMetrics.h"

#include <QFont>
#include <memory>

namespace xwd {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    // A child of the application, which owns it.
    std::make_unique<ProgramClock>(this).release();
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SetUpLookAndFonts() {
    QApplication::setStyle(new DeferredIconStyle(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace xwd
