#pragma once
// The interface of the print module, the only part of the program that links
// Qt's print support: the printer, its setup dialog and the print jobs. The
// printer (Printer.h) loads it on the first Print or Printer Setup, so the
// program starts without the print library. Functions looked up by name; they
// run on the GUI thread only and report failures by throwing GameError. The
// program's printer and its setup live in a state the caller opens and closes
// again.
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

// The program's printer, made on first use, and what Printer Setup chose;
// known only to the module.
struct XwdPrintState;

// A state with no printer yet.
XWD_PRINT_API XwdPrintState *xwd_print_open();
// A job named docName on the state's printer (Printer::BeginJob(docName)).
XWD_PRINT_API PrintJob *xwd_print_begin(XwdPrintState *state, const QString &docName);
// A job on printer (Printer::BeginJob(printer, docName, pdfFile)).
XWD_PRINT_API PrintJob *xwd_print_begin_on(QPrinter &printer, const QString &docName,
                                           const QString &pdfFile);
// Printer Setup over the state's printer (Printer::ShowSetup).
XWD_PRINT_API void xwd_print_setup(XwdPrintState *state, QWidget *parent, const QString &docName);
// The state's printer, created on first use; forgetting it and its setup.
XWD_PRINT_API QPrinter *xwd_print_program_printer(XwdPrintState *state);
XWD_PRINT_API void xwd_print_release(XwdPrintState *state);
// Frees the state and its printer.
XWD_PRINT_API void xwd_print_close(XwdPrintState *state);
}

using XwdPrintOpenFn = XwdPrintState *(*)();
using XwdPrintBeginFn = PrintJob *(*)(XwdPrintState *, const QString &);
using XwdPrintBeginOnFn = PrintJob *(*)(QPrinter &, const QString &, const QString &);
using XwdPrintSetupFn = void (*)(XwdPrintState *, QWidget *, const QString &);
using XwdPrintProgramPrinterFn = QPrinter *(*)(XwdPrintState *);
using XwdPrintReleaseFn = void (*)(XwdPrintState *);
using XwdPrintCloseFn = void (*)(XwdPrintState *);

} // namespace xwd
