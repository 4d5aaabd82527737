// The print commands of the main window.
#include "FileNames.h"
#include "XwdGameApplication.h"
#include "XwdGameMainUnit.h"
#include "XwdGameMiscUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdPrinter.h"

#include <QDir>
#include <QMessageBox>

void TXwdGameMainForm::PrintBtnClick() {
    ShowProgress();
    const QString file = PrintPuzzle();
    if (file.isEmpty())
        return;
    // No printer took the job: the player is told where the printout is.
    QMessageBox box(QMessageBox::Information, ApplicationTitle,
                    QStringLiteral("The puzzle was printed to the PDF file\n%1")
                        .arg(QDir::toNativeSeparators(file)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PrintedToFileBox"));
    box.setTextFormat(Qt::PlainText);
    FitTitle(box);
    box.exec();
}

void TXwdGameMainForm::PrinterSetup1Click() {
    ShowPrinterSetup(this,
                     Save1->isEnabled() ? PuzzleTitle(XwdProcs->CurrentPuzzlePath) : QString());
}
