#include "XwdGameApplication.h"

TXwdGameApplication::TXwdGameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TXwdGameApplication::~TXwdGameApplication() = default;

bool TXwdGameApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
