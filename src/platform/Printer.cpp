#include "platform/Printer.h"

#include "platform/Errors.h"
#include "platform/ModuleLibrary.h"

namespace xwd {

Printer::Printer() = default;

// The print engines go here, while the application still exists.
Printer::~Printer() {
    if (state_)
        module_.close(state_);
}

// The module (ModuleLibrary.h), loaded by the first call.
const Printer::Module &Printer::Loaded() {
    if (!looked_) {
        looked_ = true;
        const std::vector<QFunctionPointer> e = LoadModuleEntries(
            ModuleFolders(QStringLiteral(XWD_PRINT_MODULE_DIR)),
            QStringLiteral(XWD_PRINT_MODULE_NAME),
            {"xwd_print_open", "xwd_print_begin", "xwd_print_begin_on", "xwd_print_setup",
             "xwd_print_program_printer", "xwd_print_release", "xwd_print_close"},
            &failure_);
        if (!e.empty())
            module_ = {reinterpret_cast<XwdPrintOpenFn>(e[0]),
                       reinterpret_cast<XwdPrintBeginFn>(e[1]),
                       reinterpret_cast<XwdPrintBeginOnFn>(e[2]),
                       reinterpret_cast<XwdPrintSetupFn>(e[3]),
                       reinterpret_cast<XwdPrintProgramPrinterFn>(e[4]),
                       reinterpret_cast<XwdPrintReleaseFn>(e[5]),
                       reinterpret_cast<XwdPrintCloseFn>(e[6])};
    }
    if (!module_.begin)
        throw GameError(QStringLiteral("Printing could not be loaded (%1).")
                            .arg(failure_.isEmpty()
                                     ? QStringLiteral(XWD_PRINT_MODULE_NAME " not found")
                                     : failure_)
                            .toStdString());
    return module_;
}

XwdPrintState *Printer::State() {
    const Module &m = Loaded();
    if (!state_)
        state_ = m.open();
    printerMade_ = true;
    return state_;
}

std::unique_ptr<PrintJob> Printer::BeginJob(const QString &docName) {
    XwdPrintState *state = State();
    return std::unique_ptr<PrintJob>(module_.begin(state, docName));
}

std::unique_ptr<PrintJob> Printer::BeginJob(QPrinter &printer, const QString &docName,
                                            const QString &pdfFile) {
    return std::unique_ptr<PrintJob>(Loaded().beginOn(printer, docName, pdfFile));
}

void Printer::ShowSetup(QWidget *parent, const QString &docName) {
    XwdPrintState *state = State();
    module_.setup(state, parent, docName);
}

QPrinter &Printer::ProgramPrinter() {
    XwdPrintState *state = State();
    return *module_.printer(state);
}

void Printer::Release() {
    if (state_)
        module_.release(state_);
}

} // namespace xwd
