#include "platform/Printer.h"

#include "platform/Errors.h"
#include "platform/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace xwd {

Printer::Printer() = default;

// The print engines go here, while the application still exists.
Printer::~Printer() {
    if (state_)
        module_.close(state_);
}

// The module from the first folder holding one that loads with every entry
// point, as the sound and help modules are found.
const Printer::Module &Printer::Loaded() {
    if (!looked_) {
        looked_ = true;
        const QString name = QStringLiteral(XWD_PRINT_MODULE_NAME);
        const QString exeDir = qApp ? QCoreApplication::applicationDirPath() : QString();
        for (const QString &folder :
             {exeDir, InstalledModuleDir(), QStringLiteral(XWD_PRINT_MODULE_DIR)}) {
            const QString file = QDir(folder).filePath(name);
            if (folder.isEmpty() || !QFileInfo(file).isFile())
                continue;
            QLibrary lib(file);
            if (!lib.load()) {
                failure_ = lib.errorString();
                continue;
            }
            Module m;
            m.open = reinterpret_cast<XwdPrintOpenFn>(lib.resolve("xwd_print_open"));
            m.begin = reinterpret_cast<XwdPrintBeginFn>(lib.resolve("xwd_print_begin"));
            m.beginOn = reinterpret_cast<XwdPrintBeginOnFn>(lib.resolve("xwd_print_begin_on"));
            m.setup = reinterpret_cast<XwdPrintSetupFn>(lib.resolve("xwd_print_setup"));
            m.printer = reinterpret_cast<XwdPrintProgramPrinterFn>(
                lib.resolve("xwd_print_program_printer"));
            m.release = reinterpret_cast<XwdPrintReleaseFn>(lib.resolve("xwd_print_release"));
            m.close = reinterpret_cast<XwdPrintCloseFn>(lib.resolve("xwd_print_close"));
            if (m.open && m.begin && m.beginOn && m.setup && m.printer && m.release && m.close) {
                module_ = m;
                break;
            }
        }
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
