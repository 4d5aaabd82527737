// Printing a 23 by 23 puzzle with 179 clues to a PDF file: the whole job,
// from beginning it on Qt's PDF writer (A4 at 600 dots per inch) to the
// closed file.
#include "PuzzleSource.h"
#include "TCanvas.h"
#include "XwdGameMiscUnit.h"
#include "XwdPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 179 words, the most a record holds.
const std::vector<std::string> kFullGrid = {
    "AAA#AAAAAAAAAAAAAA#AAAA", "AAAAAAAAAAA#AAAAAA#AAAA", "AA#AAAA#AAAA#AAAA#AA###",
    "A#AAA#AAAAAAA###AAA#AAA", "AAAAAA#AAAAAA#AA#AAAAAA", "AA#AA#AA#A#AAAAAAAAAAAA",
    "AAAAAAA#AAA##AAA#AAAAAA", "#AAA#AA#AAA#A#AA#AAAAAA", "AAAAAA#AAA#AAAAAAAAAAA#",
    "AAAAA#AAAAAA#A##AAAAAAA", "AA###AAAAAAAAAAA#AAAA#A", "AAA#AAAAAAAAAAAAAAAAAA#",
    "##AAAAAAAAAAA#AAAAAAAAA", "AA#A#AAAA#A#AAAA#AAAAAA", "AAAAA#A#AAAA#AAA#A#AAA#",
    "##AAA#AAAAAAA##AA#AAAAA", "AAAA#AAA#AA##AAAAAAAA#A", "AA#AAAAA##AA#AAAAA#AAA#",
    "AAAAA#AA#AAA#AAAA#AA#AA", "AA#A##AA#AAAAAAAA#AAAAA", "##AAAAAAAA#AAAAAA#AAAAA",
    "AAAAAAAAAAAAAAAAAAA#AAA", "AAAA#AAAA#AA#AAAAAA#AAA",
};

void BM_Print23With179CluesToPdf(benchmark::State &state) {
    const std::string words = "Long river of northern plains crossing three \"old\" kingdoms "
                              "on its way to a cold sea";
    std::vector<std::string> clues;
    for (int i = 1; i <= MaxClues; ++i)
        clues.push_back(words.substr(size_t(i % 7), size_t(12 + (i * 7) % 49)));
    const PuzzleRecord rec = xwd::MakePuzzle(kFullGrid, clues, "Ann Setter|0");
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
    const QString file = QDir(dir.path()).filePath("GRAND23.pdf");
    int pages = 0;
    for (auto _ : state) {
        auto job = BeginPrintJob(printer, "GRAND23", file);
        const TPrintPage page{job->PageWidth(), job->PageHeight(), job->DpiX()};
        pages = PrintPuzzleOn(job->Canvas(), page, rec, "GRAND23", "Ann Setter", 0, [&job] {
                    job->NewPage();
                }).Pages;
        job->End();
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Print23With179CluesToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
