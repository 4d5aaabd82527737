#pragma once
// The printer: jobs on the printer chosen in Printer Setup, else the print
// spooler's default printer, in the printer's own (high) resolution. With no
// printer at all a job becomes a PDF file written by Qt itself (A4 portrait
// at 600 dots per inch unless Printer Setup chose otherwise) in the
// documents folder, named after the job, never replacing a file.
//
// The printer object is created on first use (printing is not loaded at
// start-up) and keeps the Printer Setup choice until the program ends.
// Failures throw EXwdError carrying the platform's message.
#include <QString>
#include <memory>

class QPrinter;
class QWidget;
class TCanvas;

class TPrintJob {
public:
    ~TPrintJob(); // a job that was not ended is abandoned; it leaves no PDF file
    TPrintJob(const TPrintJob &) = delete;
    TPrintJob &operator=(const TPrintJob &) = delete;

    TCanvas &Canvas() { return *canvas_; }
    // The printable area in device units and the horizontal resolution.
    int PageWidth() const;
    int PageHeight() const;
    int DpiX() const;
    void NewPage(); // throws EXwdError
    // Ends the job: writes the PDF file whole (or nothing of it), or hands
    // the job to the spooler. Throws EXwdError naming the PDF file with the
    // system's reason, or with the spooler's message when it refused the job.
    void End();
    // The PDF file the job writes, empty when it goes to a printer. Its name
    // may move on to the next free one when a file of the name appeared
    // while the job ran.
    QString OutputFile() const { return file_; }

private:
    friend std::unique_ptr<TPrintJob> BeginPrintJob(QPrinter &, const QString &, const QString &);
    TPrintJob() = default;
    void Abandon();
    void WritePdfFile();
    QPrinter *printer_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    QString file_;
    int pdf_ = -1; // the PDF document in memory, while the job writes a PDF file
    bool native_ = false;
    bool ended_ = false;
};

// Begins a job named docName on the program's printer. Throws EXwdError.
std::unique_ptr<TPrintJob> BeginPrintJob(const QString &docName);
// Begins a job on printer: on its printer when it is one; as the new PDF
// file pdfFile when it prints to PDF (the next free name, as UniqueFilePath
// gives it, when a file of that name is there by the end of the job).
std::unique_ptr<TPrintJob> BeginPrintJob(QPrinter &printer, const QString &docName,
                                         const QString &pdfFile);

// Printer Setup: the platform's printer dialog over the program's printer
// (printer, paper, orientation, printing to a PDF file).
void ShowPrinterSetup(QWidget *parent);

// The program's printer, created on first use.
QPrinter &ProgramPrinter();
// Forgets the printer and its setup (the next use creates it afresh).
void ReleaseProgramPrinter();
// True once a printer object exists in this process.
bool ProgramPrinterCreated();

// path when no file is there, else the first free "name (2).ext", "name (3).ext" ...
QString UniqueFilePath(const QString &path);
