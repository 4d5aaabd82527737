#pragma once
// The interface of the print module, the only part of the program that links
// Qt's print support: the printer, its setup dialog and the print jobs. The
// printer (Printer.h) loads it on the first Print or Printer Setup, so the
// program starts without the print library. Functions looked up by name; they
// run on the GUI thread only and report failures by throwing GameError.
#include <QtGlobal>

class QPrinter;
class QString;
class QWidget;

namespace xwd {

#ifdef XWD_PRINT_MODULE_BUILD
#define XWD_PRINT_API Q_DECL_EXPORT
#else
#define XWD_PRINT_API
#endif

class PrintJob;

extern "C" {

// A job named docName on the program's printer (BeginPrintJob(docName)).
XWD_PRINT_API PrintJob *xwd_print_begin(const QString &docName);
// A job on printer (BeginPrintJob(printer, docName, pdfFile)).
XWD_PRINT_API PrintJob *xwd_print_begin_on(QPrinter &printer, const QString &docName,
                                           const QString &pdfFile);
// Printer Setup over the program's printer (ShowPrinterSetup).
XWD_PRINT_API void xwd_print_setup(QWidget *parent, const QString &docName);
// The program's printer, created on first use; forgetting it and its setup.
XWD_PRINT_API QPrinter *xwd_print_program_printer();
XWD_PRINT_API void xwd_print_release();
}

using XwdPrintBeginFn = PrintJob *(*)(const QString &);
using XwdPrintBeginOnFn = PrintJob *(*)(QPrinter &, const QString &, const QString &);
using XwdPrintSetupFn = void (*)(QWidget *, const QString &);
using XwdPrintProgramPrinterFn = QPrinter *(*)();
using XwdPrintReleaseFn = void (*)();

} // namespace xwd
