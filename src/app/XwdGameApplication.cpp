#include "XwdGameApplication.h"

#include <QMessageBox>

TXwdGameApplication::TXwdGameApplication(int &argc, char **argv) : QApplication(argc, argv) {}

TXwdGameApplication::~TXwdGameApplication() = default;

bool TXwdGameApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void ShowException(const QString &text) {
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ExceptionBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowException(const std::exception &failure) {
    ShowException(QString::fromUtf8(failure.what()));
}
