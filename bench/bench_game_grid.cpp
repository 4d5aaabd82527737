// The grid window's drawing and the clue list's wrapping: a full repaint of
// a 23 by 23 grid at 40 pixels a square, one typed letter with its flush, and
// building and wrapping a list of 179 clues, and drawing the entries on view.
#include "FullPuzzleSupport.h"
#include "platform/ScreenCursors.h"
#include "platform/SystemMetrics.h"
#include "procs/PuzzleDocument.h"
#include "solve/ChildWindow.h"
#include "solve/ClueWindow.h"
#include "solve/GridWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace xwd;

namespace {

struct Setup {
    QTemporaryDir home;
    std::unique_ptr<PuzzleDocument> procs;
    LetterSet letters{};
    std::unique_ptr<SmallCaptionStyle> captionStyle;
    ScreenCursors cursors;
    std::unique_ptr<QMdiArea> area;
    GridWindow *grid = nullptr;
    ClueWindow *clues = nullptr;

    Setup() {
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        procs = std::make_unique<PuzzleDocument>();
        // The words the clues are cut from.
        const std::string words = "Long river of northern plains crossing three old kingdoms "
                                  "on its way to a cold sea";
        PuzzleRecord puzzle = bench::FullPuzzle(words);
        xwd::SetEntries(puzzle, bench::kFullGrid);
        procs->OpenRecord(puzzle, {});
        captionStyle = std::make_unique<SmallCaptionStyle>();
        const ChildLook look{*captionStyle, cursors};
        area = std::make_unique<QMdiArea>();
        area->resize(1400, 1100);
        area->show();
        grid = GridWindow::Create(area.get(), nullptr, *procs, letters, look);
        grid->Window()->resize(GridWindowSize(23, 40, 16));
        clues = ClueWindow::Create(area.get(), nullptr, *procs, look);
        // The width the default layout gives beside a 15 by 15 grid.
        clues->Window()->setGeometry(960, 8, 513, 1000);
        QCoreApplication::processEvents();
    }
    // Delivers what the drawing posted, the repaint request that flushes it included.
    void FlushGrid() { QCoreApplication::sendPostedEvents(); }
};

Setup *g_setup = nullptr;

void BM_FullRepaint23At40(benchmark::State &state) {
    Setup &s = *g_setup;
    if (s.grid->SquareSide() != 40)
        state.SkipWithError("square size is not 40");
    for (auto _ : state) {
        s.grid->Repaint();
        s.FlushGrid();
    }
}
BENCHMARK(BM_FullRepaint23At40)->Unit(benchmark::kMillisecond);

void BM_TypedLetter(benchmark::State &state) {
    Setup &s = *g_setup;
    for (auto _ : state) {
        if (!s.grid->HasSelection()) {
            state.PauseTiming();
            s.grid->SelectSquare(0, 21 * s.grid->SquareSide(), Qt::LeftButton); // a 19-letter run
            s.FlushGrid();
            state.ResumeTiming();
        }
        s.grid->OnCharacter('A');
        s.FlushGrid();
    }
}
BENCHMARK(BM_TypedLetter)->Unit(benchmark::kMicrosecond);

// Building the list, measuring and wrapping every entry, and, with draw,
// drawing the visible ones.
void BuildAndWrap(benchmark::State &state, int width, bool draw) {
    Setup &s = *g_setup;
    s.clues->Window()->resize(width, 1000);
    QCoreApplication::processEvents();
    QListWidget *list = s.clues->findChild<QListWidget *>("ClueList");
    if (list->count() != MaxClues)
        state.SkipWithError("the list does not hold 179 clues");
    for (auto _ : state) {
        s.clues->BuildClueList();
        list->doItemsLayout();
        if (draw)
            list->viewport()->repaint();
    }
    int wrapped = 0;
    for (int i = 0; i < list->count(); ++i)
        wrapped += s.clues->EntryLines(i).Lines > 1;
    state.counters["wrapped"] = wrapped;
}
void BM_BuildAndWrap179Clues(benchmark::State &state) { BuildAndWrap(state, 513, false); }
BENCHMARK(BM_BuildAndWrap179Clues)->Unit(benchmark::kMillisecond);
// A list so narrow that nearly every entry wraps onto three lines.
void BM_BuildAndWrap179CluesNarrow(benchmark::State &state) { BuildAndWrap(state, 200, false); }
BENCHMARK(BM_BuildAndWrap179CluesNarrow)->Unit(benchmark::kMillisecond);
// Built, wrapped and the entries on view drawn, as when a puzzle opens.
void BM_BuildWrapAndDraw179Clues(benchmark::State &state) { BuildAndWrap(state, 513, true); }
BENCHMARK(BM_BuildWrapAndDraw179Clues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    Setup setup;
    g_setup = &setup;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_setup = nullptr;
    return 0;
}
