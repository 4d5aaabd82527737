#include "XwdGameApplication.h"

#include "ErrorBox.h"

TXwdGameApplication::TXwdGameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TXwdGameApplication::~TXwdGameApplication() = default;

bool TXwdGameApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void ShowException(const QString &text) {
    ShowErrorBox(ApplicationTitle, text, QStringLiteral("ExceptionBox"));
}

void ShowException(const std::exception &failure) {
    ShowException(QString::fromUtf8(failure.what()));
}
