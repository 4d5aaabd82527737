#include "XwdGameApplication.h"

#include "ErrorBox.h"

#include <QFont>
#include <QStyleFactory>

TXwdGameApplication::TXwdGameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TXwdGameApplication::~TXwdGameApplication() = default;

bool TXwdGameApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SetUpLookAndFonts() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void ShowException(const QString &text) {
    ShowErrorBox(ApplicationTitle, text, QStringLiteral("ExceptionBox"));
}

void ShowException(const std::exception &failure) {
    ShowException(QString::fromUtf8(failure.what()));
}
