// The solving windows work in any host that implements ISolvingHost: here a
// bare child area and a stand-in host, no main window.
#include "PuzzleSource.h"
#include "TestSupport.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdSolvingHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

class TStandInHost : public ISolvingHost {
public:
    QString bar;
    TXwdGameGridForm *grid = nullptr;
    TXwdGameClueForm *clues = nullptr;
    void SetClueBarText(const QString &text) override { bar = text; }
    ISolvingGrid *SolvingGrid() const override { return grid; }
    ISolvingClues *SolvingClues() const override { return clues; }
    int SolvingClientWidth() const override { return 900; }
    int SolvingGridAreaHeight() const override { return 300; }
    bool pending = false;
    bool SolvingSizePending() const override { return pending; }
};

TEST(SolvingHost, TheWindowsPlaceThemselvesAndTalkThroughTheirHost) {
    xwdtest::TempEnv env;
    TXwdProcs procs;
    const xwdtest::ScopedValue shared(XwdProcs, &procs);
    procs.Puzzle = xwd::MakePuzzle({"CAT", "O#A", "WET"}, {"Puss", "Tar", "Moo", "Bird", "Damp"});
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    TStandInHost host;
    host.grid = TXwdGameGridForm::Create(&area, &host);
    host.clues = TXwdGameClueForm::Create(&area, &host);

    // Placed by the host's figures: the grid by the area height, the clues
    // beside it up to the client width.
    EXPECT_EQ(SquareSize, DefaultSquareSize(3, 300, 16));
    const QRect g = host.grid->Bounds();
    EXPECT_EQ(host.clues->Bounds(), DefaultClueBounds(g, 900));

    // A click on the grid selects the word, its clue in the list and on the bar.
    host.grid->SelectSquare(SquareSize + 2, 2, Qt::LeftButton);
    EXPECT_EQ(host.grid->Selection().Square, (xwd::Square{2, 1}));
    EXPECT_EQ(host.grid->Selection().Direction, xwd::Across);
    EXPECT_EQ(host.bar, host.clues->ClueBarText(0));
    EXPECT_EQ(host.clues->findChild<QListWidget *>("ClueList")->currentRow(), 0);

    // Choosing a clue selects its word in the grid.
    host.clues->findChild<QListWidget *>("ClueList")->setCurrentRow(2);
    host.clues->ClueListClick();
    EXPECT_EQ(host.grid->Selection().Direction, xwd::Down);
    EXPECT_EQ(host.bar, host.clues->ClueBarText(2));

    host.grid->Window()->Release();
    host.clues->Window()->Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SolvingHost, WhileTheSizeIsPendingTheClueListIsLaidOutOnceItComes) {
    xwdtest::TempEnv env;
    TXwdProcs procs;
    const xwdtest::ScopedValue shared(XwdProcs, &procs);
    const std::string longClue = "A clue long enough to need more than one line in a narrow list";
    procs.Puzzle = xwd::MakePuzzle({"CAT", "O#A", "WET"}, {longClue, "Tar", "Moo", "Bird", "Damp"});
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    TStandInHost host;
    host.pending = true;
    host.grid = TXwdGameGridForm::Create(&area, &host);
    host.clues = TXwdGameClueForm::Create(&area, &host);
    auto *list = host.clues->findChild<QListWidget *>("ClueList");
    ASSERT_EQ(list->count(), 4);
    // The window takes its final, narrow size while the size is pending:
    // nothing is laid out for the width it had.
    host.clues->Window()->resize(160, 300);
    QCoreApplication::processEvents();
    const int line = host.clues->EntryHeight(1);
    EXPECT_EQ(host.clues->EntryHeight(0), line);

    host.pending = false;
    host.clues->LayOutHeldEntries();
    QImage device(1, 1, QImage::Format_RGB32);
    TCanvas canvas(&device);
    canvas.Font = host.clues->ListFont;
    const TClueLines want =
        WrapClueText(canvas, QString::fromStdString(longClue), host.clues->WrapWidth());
    ASSERT_GT(want.Lines, 1);
    EXPECT_EQ(host.clues->EntryLines(0).Line2, want.Line2);
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), want.Lines * line);
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), line);

    host.grid->Window()->Release();
    host.clues->Window()->Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
