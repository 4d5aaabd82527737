#include "platform/Printer.h"

#include "platform/Errors.h"
#include "platform/InstallLayout.h"
#include "platform/print/PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace xwd {

namespace {

struct PrintModule {
    bool looked = false;
    QString failure;
    XwdPrintBeginFn begin = nullptr;
    XwdPrintBeginOnFn beginOn = nullptr;
    XwdPrintSetupFn setup = nullptr;
    XwdPrintProgramPrinterFn printer = nullptr;
    XwdPrintReleaseFn release = nullptr;
    bool printerMade = false; // the program's printer was asked for
};

PrintModule &Module() {
    static PrintModule module;
    return module;
}

// The module from the first folder holding one that loads with every entry
// point, as the sound and help modules are found; it stays loaded for the
// life of the process. Throws GameError when there is none.
PrintModule &Loaded() {
    PrintModule &m = Module();
    if (!m.looked) {
        m.looked = true;
        const QString name = QStringLiteral(XWD_PRINT_MODULE_NAME);
        const QString exeDir = qApp ? QCoreApplication::applicationDirPath() : QString();
        for (const QString &folder :
             {exeDir, InstalledModuleDir(), QStringLiteral(XWD_PRINT_MODULE_DIR)}) {
            const QString file = QDir(folder).filePath(name);
            if (folder.isEmpty() || !QFileInfo(file).isFile())
                continue;
            QLibrary lib(file);
            if (!lib.load()) {
                m.failure = lib.errorString();
                continue;
            }
            m.begin = reinterpret_cast<XwdPrintBeginFn>(lib.resolve("xwd_print_begin"));
            m.beginOn = reinterpret_cast<XwdPrintBeginOnFn>(lib.resolve("xwd_print_begin_on"));
            m.setup = reinterpret_cast<XwdPrintSetupFn>(lib.resolve("xwd_print_setup"));
            m.printer = reinterpret_cast<XwdPrintProgramPrinterFn>(
                lib.resolve("xwd_print_program_printer"));
            m.release = reinterpret_cast<XwdPrintReleaseFn>(lib.resolve("xwd_print_release"));
            if (m.begin && m.beginOn && m.setup && m.printer && m.release)
                break;
            m.begin = nullptr;
        }
    }
    if (!m.begin)
        throw GameError(QStringLiteral("Printing could not be loaded (%1).")
                            .arg(m.failure.isEmpty()
                                     ? QStringLiteral(XWD_PRINT_MODULE_NAME " not found")
                                     : m.failure)
                            .toStdString());
    return m;
}

} // namespace

std::unique_ptr<PrintJob> BeginPrintJob(const QString &docName) {
    PrintModule &m = Loaded();
    m.printerMade = true;
    return std::unique_ptr<PrintJob>(m.begin(docName));
}

std::unique_ptr<PrintJob> BeginPrintJob(QPrinter &printer, const QString &docName,
                                        const QString &pdfFile) {
    return std::unique_ptr<PrintJob>(Loaded().beginOn(printer, docName, pdfFile));
}

void ShowPrinterSetup(QWidget *parent, const QString &docName) {
    PrintModule &m = Loaded();
    m.printerMade = true;
    m.setup(parent, docName);
}

QPrinter &ProgramPrinter() {
    PrintModule &m = Loaded();
    m.printerMade = true;
    return *m.printer();
}

void ReleaseProgramPrinter() {
    if (Module().begin)
        Module().release();
}

bool ProgramPrinterCreated() { return Module().printerMade; }

bool PrintModuleLoaded() { return Module().begin != nullptr; }

} // namespace xwd
