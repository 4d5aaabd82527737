#include "platform/print/PrintModule.h"

#include "platform/Errors.h"
#include "platform/NewFiles.h"
#include "platform/PrintJob.h"
#include "platform/TCanvas.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xwd {

struct XwdPrintState {
    std::unique_ptr<QPrinter> Printer;
    bool SetupChosen = false; // Printer Setup was confirmed: its choice stays
    QString SetupFile;        // the PDF file Printer Setup chose, if any
};

namespace {

// The last status of the spooler's client library for this thread. Qt's
// print support ignores the result of handing a job to the spooler, so the
// status is read from the library it has loaded (not loaded: no status).
struct SpoolerStatus {
    int Status = 0;
    QString Text;
};
std::optional<SpoolerStatus> SpoolerLastStatus() {
    void *lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return std::nullopt;
    using TStatusFn = int (*)();
    using TTextFn = const char *(*)();
    auto status = reinterpret_cast<TStatusFn>(dlsym(lib, "cupsLastError"));
    auto text = reinterpret_cast<TTextFn>(dlsym(lib, "cupsLastErrorString"));
    std::optional<SpoolerStatus> result;
    if (status && text) {
        const char *t = text();
        result = SpoolerStatus{status(), t ? QString::fromLocal8Bit(t) : QString()};
    }
    dlclose(lib);
    return result;
}
constexpr int kFirstSpoolerError = 0x0400; // IPP client and server errors

// The print queue's own resolution in dots per inch, the horizontal figure
// of its driver's DefaultResolution ("300dpi", "600x1200dpi"); 0 when the
// spooler's client library is not loaded or the queue has no driver file.
int QueueResolution(const QString &printerName) {
    void *lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return 0;
    using TGetPpdFn = const char *(*)(const char *);
    auto getPpd = reinterpret_cast<TGetPpdFn>(dlsym(lib, "cupsGetPPD"));
    QString ppd;
    if (getPpd) {
        if (const char *path = getPpd(printerName.toLocal8Bit().constData()))
            ppd = QFile::decodeName(path);
    }
    dlclose(lib);
    if (ppd.isEmpty())
        return 0;
    // The library copies the driver file into a temporary file of its own.
    QFile file(ppd);
    int dpi = 0;
    if (file.open(QIODevice::ReadOnly)) {
        static const QRegularExpression line(
            QStringLiteral("^\\*DefaultResolution:\\s*(\\d+)(x\\d+)?dpi"),
            QRegularExpression::MultilineOption);
        const auto match = line.match(QString::fromLatin1(file.read(4 * 1024 * 1024)));
        if (match.hasMatch())
            dpi = match.captured(1).toInt();
        file.close();
    }
    QFile::remove(ppd);
    return dpi > 0 && dpi <= 9600 ? dpi : 0;
}

// The PDF file named after the job in the documents folder (empty without one).
QString DocumentsPdfPath(const QString &docName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        return {};
    QString name = docName;
    name.replace(u'/', u'_');
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(QStringLiteral("Puzzle"));
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

std::string FailureText(const QString &what, const QString &why) {
    return (why.isEmpty() ? what : QStringLiteral("%1\n%2").arg(what, why)).toStdString();
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The whole content of an open file, from its start; false with errno set.
bool ReadWhole(int fd, QByteArray &data) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    data.resize(qsizetype(st.st_size));
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pread(fd, data.data() + done, size_t(data.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// path when no file is there, else the first free "name (2).ext", "name (3).ext" ...
QString UniqueFilePath(const QString &path) {
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = info.dir().filePath(info.completeBaseName());
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

class ModuleJob final : public PrintJob {
public:
    ~ModuleJob() override;
    TCanvas &Canvas() override { return *canvas_; }
    int PageWidth() const override;
    int PageHeight() const override;
    int DpiX() const override;
    void NewPage() override;
    void End() override;
    QString OutputFile() const override { return file_; }

    static std::unique_ptr<ModuleJob> Begin(QPrinter &printer, const QString &docName,
                                            const QString &pdfFile);

private:
    ModuleJob() = default;
    void Abandon();
    void WritePdfFile();
    QPrinter *printer_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    QString file_;
    int pdf_ = -1; // the PDF document in memory, while the job writes a PDF file
    bool native_ = false;
    bool ended_ = false;
};

} // namespace

ModuleJob::~ModuleJob() {
    if (!ended_)
        Abandon();
    if (pdf_ >= 0)
        ::close(pdf_);
}

int ModuleJob::PageWidth() const { return printer_->width(); }
int ModuleJob::PageHeight() const { return printer_->height(); }
int ModuleJob::DpiX() const { return printer_->logicalDpiX(); }

void ModuleJob::NewPage() {
    if (!printer_->newPage())
        throw GameError("The printer could not begin a new page.");
}

void ModuleJob::Abandon() {
    ended_ = true;
    printer_->abort();
    canvas_.reset();
    if (pdf_ >= 0)
        printer_->setOutputFileName(file_);
}

// The PDF document is complete in memory: it goes to a temporary file of the
// target's folder, flushed, synced and checked for its size, which takes the
// name only then; a name taken meanwhile is left alone for the next free one.
void ModuleJob::WritePdfFile() {
    QByteArray data;
    if (!ReadWhole(pdf_, data))
        throw GameError(
            FailureText(QStringLiteral("The PDF file %1 could not be written.").arg(file_),
                        SystemReason(errno)));
    for (;;) {
        QString why;
        switch (WriteNewFile(file_, data, why)) {
        case NewFileResult::Written: return;
        case NewFileResult::Exists: file_ = UniqueFilePath(file_); break;
        case NewFileResult::Failed:
            throw GameError(FailureText(
                QStringLiteral("The PDF file %1 could not be written.").arg(file_), why));
        }
    }
}

void ModuleJob::End() {
    if (ended_)
        return;
    QPainter *painter = canvas_->Painter();
    const bool closed = painter->end();
    canvas_.reset();
    ended_ = true;
    QString why;
    bool failed = !closed || printer_->printerState() == QPrinter::Error;
    if (native_) {
        if (const auto status = SpoolerLastStatus();
            status && status->Status >= kFirstSpoolerError) {
            failed = true;
            why = status->Text;
        }
    }
    if (pdf_ >= 0)
        printer_->setOutputFileName(file_);
    if (failed) {
        throw GameError(FailureText(
            native_ ? QStringLiteral("The printer %1 did not take the job.")
                          .arg(printer_->printerName())
                    : QStringLiteral("The PDF file %1 could not be written.").arg(file_),
            why));
    }
    if (pdf_ >= 0)
        WritePdfFile();
}

std::unique_ptr<ModuleJob> ModuleJob::Begin(QPrinter &printer, const QString &docName,
                                            const QString &pdfFile) {
    std::unique_ptr<ModuleJob> job(new ModuleJob);
    job->printer_ = &printer;
    printer.setDocName(docName);
    job->native_ = printer.outputFormat() == QPrinter::NativeFormat;
    if (!job->native_) {
        // Qt's PDF writer takes no notice of a failed write (a full disk): it
        // writes the document into memory, and the job writes that to the file.
        job->pdf_ = pdfFile.isEmpty() ? -1 : ::memfd_create("wordlatch-pdf", MFD_CLOEXEC);
        if (job->pdf_ < 0) {
            job->ended_ = true;
            throw GameError(
                FailureText(QStringLiteral("The PDF file %1 could not be created.").arg(pdfFile),
                            pdfFile.isEmpty() ? QString() : SystemReason(errno)));
        }
        job->file_ = pdfFile;
        char path[32];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", job->pdf_);
        printer.setOutputFileName(QString::fromLatin1(path));
    }
    job->canvas_ = std::make_unique<TCanvas>(static_cast<QPaintDevice *>(&printer));
    if (!job->canvas_->IsActive()) {
        QString why;
        if (job->native_) {
            if (const auto status = SpoolerLastStatus();
                status && status->Status >= kFirstSpoolerError)
                why = status->Text;
        }
        job->Abandon();
        throw GameError(FailureText(
            job->native_ ? QStringLiteral("The printer %1 could not begin the job.")
                               .arg(printer.printerName())
                         : QStringLiteral("The PDF file %1 could not be written.").arg(pdfFile),
            why));
    }
    return job;
}

namespace {

QPrinter &PrinterOf(XwdPrintState &s) {
    if (!s.Printer)
        s.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *s.Printer;
}

void ReleasePrinter(XwdPrintState &s) {
    s.Printer.reset();
    s.SetupChosen = false;
    s.SetupFile.clear();
}

std::unique_ptr<ModuleJob> BeginProgramJob(XwdPrintState &s, const QString &docName) {
    // Until Printer Setup is confirmed, every job goes to the default printer of the moment.
    if (!s.SetupChosen)
        ReleasePrinter(s);
    QPrinter &printer = PrinterOf(s);
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        // Laid out in the queue's own resolution, not Qt's fixed high one.
        if (const int dpi = QueueResolution(printer.printerName()))
            printer.setResolution(dpi);
        return ModuleJob::Begin(printer, docName, {});
    }

    QString target = s.SetupFile;
    if (target.isEmpty()) {
        target = DocumentsPdfPath(docName);
        if (target.isEmpty())
            throw GameError("There is no printer and no documents folder for a PDF file.");
        // A folder that cannot be made shows in the creation of the file, with the system's reason.
        QDir().mkpath(QFileInfo(target).path());
    }
    if (!s.SetupChosen) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setResolution(600);
    }
    return ModuleJob::Begin(printer, docName, UniqueFilePath(target));
}

void PrinterSetup(XwdPrintState &s, QWidget *parent, const QString &docName) {
    QPrinter &printer = PrinterOf(s);
    // With no printer at all the dialog can only choose a PDF file; it offers
    // the one a job would write in the documents folder. Kept as offered, the
    // jobs go on being written there, each named after its puzzle.
    QString offered;
    if (QPrinterInfo::availablePrinterNames().isEmpty() && !s.SetupChosen) {
        offered = DocumentsPdfPath(docName);
        if (!offered.isEmpty()) {
            // The dialog's OK refuses a file in a folder that does not exist
            // yet, as the documents folder of a new account often does.
            QDir().mkpath(QFileInfo(offered).path());
            printer.setOutputFileName(offered);
        }
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog only chooses: its confirming button prints nothing.
    for (QDialogButtonBox *buttons : dialog.findChildren<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    s.SetupChosen = true;
    s.SetupFile =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName() != offered
            ? printer.outputFileName()
            : QString();
}

} // namespace

XwdPrintState *xwd_print_open() { return std::make_unique<XwdPrintState>().release(); }

PrintJob *xwd_print_begin(XwdPrintState *state, const QString &docName) {
    return BeginProgramJob(*state, docName).release();
}

PrintJob *xwd_print_begin_on(QPrinter &printer, const QString &docName, const QString &pdfFile) {
    return ModuleJob::Begin(printer, docName, pdfFile).release();
}

void xwd_print_setup(XwdPrintState *state, QWidget *parent, const QString &docName) {
    PrinterSetup(*state, parent, docName);
}

QPrinter *xwd_print_program_printer(XwdPrintState *state) { return &PrinterOf(*state); }

void xwd_print_release(XwdPrintState *state) { ReleasePrinter(*state); }

void xwd_print_close(XwdPrintState *state) { delete state; }

} // namespace xwd
