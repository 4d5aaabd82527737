// The solving windows work in any host that implements SolvingHost: here a
// bare child area and a stand-in host, no main window.
#include "solve/SolvingHost.h"
#include "TestSupport.h"
#include "model/PuzzleSource.h"
#include "platform/ScreenCursors.h"
#include "platform/SystemMetrics.h"
#include "procs/PuzzleDocument.h"
#include "solve/ClueWindow.h"
#include "solve/GridWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace xwd;

namespace {

class TStandInHost : public SolvingHost {
public:
    QString bar;
    GridWindow *grid = nullptr;
    ClueWindow *clues = nullptr;
    void SetClueBarText(const QString &text) override { bar = text; }
    SolvingGrid *CurrentGrid() const override { return grid; }
    SolvingClues *CurrentClues() const override { return clues; }
    int SolvingClientWidth() const override { return 900; }
    int SolvingGridAreaHeight() const override { return 300; }
    bool pending = false;
    bool SolvingSizePending() const override { return pending; }
};

// A bare child area and the solving windows of a puzzle in a stand-in host;
// the windows go with it.
class TSolvingScene {
public:
    TSolvingScene(const std::vector<std::string> &clues, bool pending,
                  const std::vector<std::string> &rows = {"CAT", "O#A", "WET"}) {
        procs.OpenRecord(xwd::MakePuzzle(rows, clues), {});
        area.resize(1000, 700);
        area.show();
        host.pending = pending;
        host.grid = GridWindow::Create(&area, &host, procs, letters, look);
        host.clues = ClueWindow::Create(&area, &host, procs, look);
    }
    ~TSolvingScene() {
        host.grid->Window()->Release();
        host.clues->Window()->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TSolvingScene(const TSolvingScene &) = delete;
    TSolvingScene &operator=(const TSolvingScene &) = delete;
    QListWidget *List() const { return host.clues->findChild<QListWidget *>("ClueList"); }

    xwdtest::TempEnv env;
    PuzzleDocument procs;
    LetterSet letters{};
    SmallCaptionStyle captionStyle;
    ScreenCursors cursors;
    const ChildLook look{captionStyle, cursors};
    QMdiArea area;
    TStandInHost host;
};

// The wrapping of text in the list's font at the list's width, measured afresh.
ClueLines WrappedAfresh(ClueWindow &clues, const QString &text) {
    QImage device(1, 1, QImage::Format_RGB32);
    TCanvas canvas(&device);
    canvas.Font = clues.ListFont;
    return WrapClueText(canvas, text, clues.WrapWidth());
}

TEST(SolvingHost, TheWindowsPlaceThemselvesAndTalkThroughTheirHost) {
    TSolvingScene scene({"Puss", "Tar", "Moo", "Bird", "Damp"}, false);
    TStandInHost &host = scene.host;

    // Placed by the host's figures: the grid by the area height, the clues
    // beside it up to the client width.
    EXPECT_EQ(host.grid->SquareSide(), DefaultSquareSize(3, 300, 16));
    const QRect g = host.grid->Bounds();
    EXPECT_EQ(host.clues->Bounds(), DefaultClueBounds(g, 900));

    // A click on the grid selects the word, its clue in the list and on the bar.
    host.grid->SelectSquare(host.grid->SquareSide() + 2, 2, Qt::LeftButton);
    EXPECT_EQ(host.grid->Selection().Square, (xwd::Square{2, 1}));
    EXPECT_EQ(host.grid->Selection().Direction, xwd::Across);
    EXPECT_EQ(host.bar, host.clues->ClueBarText(0));
    EXPECT_EQ(scene.List()->currentRow(), 0);

    // Choosing a clue selects its word in the grid.
    scene.List()->setCurrentRow(2);
    host.clues->ChooseClue();
    EXPECT_EQ(host.grid->Selection().Direction, xwd::Down);
    EXPECT_EQ(host.bar, host.clues->ClueBarText(2));
}

TEST(SolvingHost, WhileTheSizeIsPendingTheClueListIsLaidOutOnceItComes) {
    const std::string longClue = "A clue long enough to need more than one line in a narrow list";
    TSolvingScene scene({longClue, "Tar", "Moo", "Bird", "Damp"}, true);
    TStandInHost &host = scene.host;
    QListWidget *list = scene.List();
    ASSERT_EQ(list->count(), 4);
    // The window takes its final, narrow size while the size is pending:
    // nothing is laid out for the width it had.
    host.clues->Window()->resize(160, 300);
    QCoreApplication::processEvents();
    const int line = host.clues->EntryHeight(1);
    EXPECT_EQ(host.clues->EntryHeight(0), line);

    host.pending = false;
    host.clues->LayOutHeldEntries();
    const ClueLines want = WrappedAfresh(*host.clues, QString::fromStdString(longClue));
    ASSERT_GT(want.Lines, 1);
    EXPECT_EQ(host.clues->EntryLines(0).Line2, want.Line2);
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).height(), want.Lines * line);
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), line);
}

// Entries past the first screenful are measured while the size is pending;
// laid out once it comes, every entry wraps as if measured then, also when
// the list's font changed in between.
TEST(SolvingHost, EntriesMeasuredWhileTheSizeIsPendingWrapAsMeasuredAtTheEnd) {
    std::vector<std::string> clues;
    for (int i = 0; i < 10; ++i)
        clues.push_back(i % 3 == 2 ? "A clue long enough to need more than one line here " +
                                         std::to_string(i)
                                   : "Short " + std::to_string(i));
    for (const bool newFont : {false, true}) {
        SCOPED_TRACE(newFont ? "font changed" : "same font");
        TSolvingScene scene(clues, true, {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"});
        TStandInHost &host = scene.host;
        QListWidget *list = scene.List();
        ASSERT_EQ(list->count(), 10);
        // A short window: most entries are past the first screenful.
        host.clues->Window()->resize(200, 70);
        QCoreApplication::processEvents();
        if (newFont)
            host.clues->ListFont.Name = QStringLiteral("Liberation Mono");

        host.pending = false;
        host.clues->Window()->resize(170, 70);
        host.clues->LayOutHeldEntries();
        for (int row = 0; row < list->count(); ++row) {
            SCOPED_TRACE(row);
            const ClueLines want = WrappedAfresh(*host.clues, list->item(row)->text());
            const ClueLines &got = host.clues->EntryLines(row);
            EXPECT_EQ(got.Lines, want.Lines);
            EXPECT_EQ(got.Line1, want.Line1);
            EXPECT_EQ(got.Line2, want.Line2);
            EXPECT_EQ(got.Line3, want.Line3);
            EXPECT_EQ(got.Measured1.Width(), want.Measured1.Width());
        }
        EXPECT_GT(host.clues->EntryLines(8).Lines, 1);
    }
}

// While the size is pending the grid is drawn once it is needed, at the size
// it has then: the same picture as a grid never held.
TEST(SolvingHost, AGridHeldWhileTheSizeIsPendingShowsTheWholePictureWhenLookedAt) {
    TSolvingScene scene({"Puss", "Tar", "Moo", "Bird", "Damp"}, false);
    TStandInHost held;
    const TStandInHost &plain = scene.host;
    held.pending = true;
    held.grid = GridWindow::Create(&scene.area, &held, scene.procs, scene.letters, scene.look);
    const xwdtest::AtScopeEnd release([&] { held.grid->Window()->Release(); });
    for (GridWindow *grid : {held.grid, plain.grid}) {
        grid->Window()->resize(200, 180);
        grid->Repaint();
        grid->Window()->resize(150, 170);
        grid->Repaint();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(held.grid->CanvasImage(), plain.grid->CanvasImage());

    // Drawing on a held grid starts from the whole picture.
    for (GridWindow *grid : {held.grid, plain.grid}) {
        grid->Window()->resize(160, 160);
        grid->Repaint();
        grid->PaintSquare(1, 1, clYellow);
    }
    EXPECT_EQ(held.grid->CanvasImage(), plain.grid->CanvasImage());
}

} // namespace
