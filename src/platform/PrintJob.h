#pragma once
// One print job (Printer.h begins them): pages drawn on its canvas, then
// ended or abandoned. Made by the print module, used by the program.
#include <QString>

namespace xwd {

class TCanvas;

class PrintJob {
public:
    // A job that was not ended is abandoned; it leaves no PDF file.
    virtual ~PrintJob() = default;
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    virtual TCanvas &Canvas() = 0;
    // The printable area in device units and the horizontal resolution.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int DpiX() const = 0;
    virtual void NewPage() = 0; // throws GameError
    // Ends the job: writes the PDF file whole (or nothing of it), or hands
    // the job to the spooler. Throws GameError naming the PDF file with the
    // system's reason, or with the spooler's message when it refused the job.
    virtual void End() = 0;
    // The PDF file the job writes, empty when it goes to a printer. Its name
    // may move on to the next free one when a file of the name appeared
    // while the job ran.
    virtual QString OutputFile() const = 0;

protected:
    PrintJob() = default;
};

} // namespace xwd
