#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

void ShowErrorBox(const QString &title, const QString &text, const QString &objectName) {
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    if (!objectName.isEmpty())
        box.setObjectName(objectName);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ShowException(const QString &text) {
    ShowErrorBox(ApplicationTitle, text, QStringLiteral("ExceptionBox"));
}

void ShowException(const std::exception &failure) {
    ShowException(QString::fromUtf8(failure.what()));
}
