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

} // namespace
