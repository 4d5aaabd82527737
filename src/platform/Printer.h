#pragma once
// The printer: jobs on the printer chosen in Printer Setup, else the print
// spooler's default printer, in the print queue's own resolution. With no
// printer at all a job becomes a PDF file written by Qt itself (A4 portrait
// at 600 dots per inch unless Printer Setup chose otherwise) in the
// documents folder, named after the job, never replacing a file.
//
// Qt's print support lives in the print module, loaded on the first Print,
// Printer Setup or use of the program's printer from the first of: the
// program's folder, the installed module folder beside it
// (InstalledModuleDir), and the build tree's module folder; it stays loaded
// for the life of the process. The program's printer is created on first use
// and keeps the Printer Setup choice until this object goes, which must be
// before the application object. Failures throw GameError carrying the
// platform's message.
#include "platform/PrintJob.h"
#include "platform/print/PrintModule.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace xwd {

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Begins a job named docName on the program's printer. Throws GameError.
    std::unique_ptr<PrintJob> BeginJob(const QString &docName);
    // Begins a job on printer: on its printer when it is one; as the new PDF
    // file pdfFile when it prints to PDF (the next free name, as UniqueFilePath
    // gives it, when a file of that name is there by the end of the job).
    std::unique_ptr<PrintJob> BeginJob(QPrinter &printer, const QString &docName,
                                       const QString &pdfFile);

    // Printer Setup: the platform's printer dialog over the program's printer
    // (printer, paper, orientation, printing to a PDF file). With no printer it
    // offers docName's PDF file in the documents folder; confirmed as offered,
    // later jobs still go to the documents folder, each named after its own
    // puzzle. A PDF file the player names is where every later job goes.
    void ShowSetup(QWidget *parent, const QString &docName = {});

    // The program's printer, created on first use.
    QPrinter &ProgramPrinter();
    // Forgets the printer and its setup (the next use creates it afresh).
    void Release();
    // True once the program's printer was asked for.
    bool PrinterCreated() const { return printerMade_; }

    // True once the print module is loaded.
    bool ModuleLoaded() const { return module_.begin != nullptr; }

private:
    struct Module {
        XwdPrintOpenFn open = nullptr;
        XwdPrintBeginFn begin = nullptr;
        XwdPrintBeginOnFn beginOn = nullptr;
        XwdPrintSetupFn setup = nullptr;
        XwdPrintProgramPrinterFn printer = nullptr;
        XwdPrintReleaseFn release = nullptr;
        XwdPrintCloseFn close = nullptr;
    };
    // The loaded module. Throws GameError when there is none.
    const Module &Loaded();
    // The state of the program's printer, opened on first need.
    XwdPrintState *State();

    bool looked_ = false;
    QString failure_;
    Module module_;
    XwdPrintState *state_ = nullptr;
    bool printerMade_ = false;
};

} // namespace xwd
