#pragma once
// The printer: jobs on the printer chosen in Printer Setup, else the print
// spooler's default printer, in the print queue's own resolution. With no
// printer at all a job becomes a PDF file written by Qt itself (A4 portrait
// at 600 dots per inch unless Printer Setup chose otherwise) in the
// documents folder, named after the job, never replacing a file.
//
// The printer object is created on first use (printing is not loaded at
// start-up) and keeps the Printer Setup choice until the program ends.
// Failures throw GameError carrying the platform's message.
#include "platform/PrintJob.h"

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace xwd {

// Begins a job named docName on the program's printer. Throws GameError.
std::unique_ptr<PrintJob> BeginPrintJob(const QString &docName);
// Begins a job on printer: on its printer when it is one; as the new PDF
// file pdfFile when it prints to PDF (the next free name, as UniqueFilePath
// gives it, when a file of that name is there by the end of the job).
std::unique_ptr<PrintJob> BeginPrintJob(QPrinter &printer, const QString &docName,
                                        const QString &pdfFile);

// Printer Setup: the platform's printer dialog over the program's printer
// (printer, paper, orientation, printing to a PDF file). With no printer it
// offers docName's PDF file in the documents folder; confirmed as offered,
// later jobs still go to the documents folder, each named after its own
// puzzle. A PDF file the player names is where every later job goes.
void ShowPrinterSetup(QWidget *parent, const QString &docName = {});

// The program's printer, created on first use.
QPrinter &ProgramPrinter();
// Forgets the printer and its setup (the next use creates it afresh).
void ReleaseProgramPrinter();
// True once a printer object exists in this process.
bool ProgramPrinterCreated();

// True once the print module is loaded (the first Print, Printer Setup or
// use of the program's printer loads it).
bool PrintModuleLoaded();

} // namespace xwd
