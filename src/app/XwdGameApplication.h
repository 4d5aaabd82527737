#pragma once
// The application object. A failure that no command caught never passes
// through Qt's event loop: it ends that command, is shown in the default error
// box with its own text, and the program goes on.
// The default error box and RunCommand are the platform's (ErrorBox.h).
#include "ErrorBox.h"

#include <QApplication>
#include <QString>

class TXwdGameApplication : public QApplication {
    Q_OBJECT
public:
    TXwdGameApplication(int &argc, char **argv);
    ~TXwdGameApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;
};
