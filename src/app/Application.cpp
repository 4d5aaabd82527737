#include "app/Application.h"

#include "platform/SystemMetrics.h"

#include <QFont>

namespace xwd {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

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
