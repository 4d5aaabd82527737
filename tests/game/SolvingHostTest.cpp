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

// Entries past the first screenful are measured while the size is pending;
// laid out once it comes, every entry wraps as if measured then, also when
// the list's font changed in between.
TEST(SolvingHost, EntriesMeasuredWhileTheSizeIsPendingWrapAsMeasuredAtTheEnd) {
    for (const bool newFont : {false, true}) {
        SCOPED_TRACE(newFont ? "font changed" : "same font");
        xwdtest::TempEnv env;
        TXwdProcs procs;
        const xwdtest::ScopedValue shared(XwdProcs, &procs);
        std::vector<std::string> clues;
        for (int i = 0; i < 10; ++i)
            clues.push_back(i % 3 == 2 ? "A clue long enough to need more than one line here " +
                                             std::to_string(i)
                                       : "Short " + std::to_string(i));
        procs.Puzzle = xwd::MakePuzzle({"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"}, clues);
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        TStandInHost host;
        host.pending = true;
        host.grid = TXwdGameGridForm::Create(&area, &host);
        host.clues = TXwdGameClueForm::Create(&area, &host);
        auto *list = host.clues->findChild<QListWidget *>("ClueList");
        ASSERT_EQ(list->count(), 10);
        // A short window: most entries are past the first screenful.
        host.clues->Window()->resize(200, 70);
        QCoreApplication::processEvents();
        if (newFont)
            host.clues->ListFont.Name = QStringLiteral("Liberation Mono");

        host.pending = false;
        host.clues->Window()->resize(170, 70);
        host.clues->LayOutHeldEntries();
        QImage device(1, 1, QImage::Format_RGB32);
        TCanvas canvas(&device);
        canvas.Font = host.clues->ListFont;
        for (int row = 0; row < list->count(); ++row) {
            SCOPED_TRACE(row);
            const TClueLines want =
                WrapClueText(canvas, list->item(row)->text(), host.clues->WrapWidth());
            const TClueLines &got = host.clues->EntryLines(row);
            EXPECT_EQ(got.Lines, want.Lines);
            EXPECT_EQ(got.Line1, want.Line1);
            EXPECT_EQ(got.Line2, want.Line2);
            EXPECT_EQ(got.Line3, want.Line3);
            EXPECT_EQ(got.Measured1.Width(), want.Measured1.Width());
        }
        EXPECT_GT(host.clues->EntryLines(8).Lines, 1);

        host.grid->Window()->Release();
        host.clues->Window()->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// While the size is pending the grid is drawn once it is needed, at the size
// it has then: the same picture as a grid never held.
TEST(SolvingHost, AGridHeldWhileTheSizeIsPendingShowsTheWholePictureWhenLookedAt) {
    xwdtest::TempEnv env;
    TXwdProcs procs;
    const xwdtest::ScopedValue shared(XwdProcs, &procs);
    procs.Puzzle = xwd::MakePuzzle({"CAT", "O#A", "WET"}, {"Puss", "Tar", "Moo", "Bird", "Damp"});
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    TStandInHost held, plain;
    held.pending = true;
    held.grid = TXwdGameGridForm::Create(&area, &held);
    plain.grid = TXwdGameGridForm::Create(&area, &plain);
    for (TXwdGameGridForm *grid : {held.grid, plain.grid}) {
        grid->Window()->resize(200, 180);
        grid->Repaint();
        grid->Window()->resize(150, 170);
        grid->Repaint();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(held.grid->CanvasImage(), plain.grid->CanvasImage());

    // Drawing on a held grid starts from the whole picture.
    held.grid->Window()->resize(160, 160);
    held.grid->Repaint();
    plain.grid->Window()->resize(160, 160);
    plain.grid->Repaint();
    held.grid->PaintSquare(1, 1, clYellow);
    plain.grid->PaintSquare(1, 1, clYellow);
    EXPECT_EQ(held.grid->CanvasImage(), plain.grid->CanvasImage());

    held.grid->Window()->Release();
    plain.grid->Window()->Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
