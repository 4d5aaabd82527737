#include "XwdGameApplication.h"

#include "SystemMetrics.h"

#include <QFont>

TXwdGameApplication::TXwdGameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TXwdGameApplication::~TXwdGameApplication() = default;

bool TXwdGameApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SetUpLookAndFonts() {
    QApplication::setStyle(new TDeferredIconStyle(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
