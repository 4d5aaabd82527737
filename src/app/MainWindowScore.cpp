// The main window's Score command with the score card's outcomes, and the
// game clock in the toolbar.
#include "app/MainWindow.h"

#include "check/GameClock.h"
#include "check/ScoreCard.h"
#include "platform/SettingNames.h"
#include "procs/PuzzleDocument.h"
#include "solve/ClueWindow.h"
#include "solve/GridWindow.h"
#include "widgets/ShadowLabel.h"

#include <QAction>
#include <QListWidget>

namespace xwd {

void MainWindow::ScorePuzzle() {
    // During a save the file is about to be written: recycling or starting
    // over then would be undone by it.
    if (!ScoreForm || !gridForm_ || Busy() || ScoreForm->isVisible())
        return;
    ScoreForm->Grid = gridForm_;
    const int choice = ScoreForm->exec();
    switch (choice) {
    case ScoreCard::Recycle: RecycleShownPuzzle(); break;
    case ScoreCard::StartOver: StartOverShownPuzzle(); break;
    case ScoreCard::ShowErrors:
        if (gridForm_)
            gridForm_->MarkErrors();
        break;
    default: break;
    }
}

void MainWindow::RecycleShownPuzzle() {
    // The file goes first: a move that fails is reported (it throws) and
    // leaves the menus, the settings and the recent items as they were.
    XwdProcs->RecyclePuzzleFile(XwdProcs->CurrentPuzzlePath);
    EnablePuzzleCommands(false);
    ClueBar->setText(QString());
    WriteSetting(xwd::setting::CurrentPuzzle, QString());
    WriteSetting(xwd::setting::HistoryPuzzle1, QString());
    RebuildRecentPuzzles();
}

void MainWindow::StartOverShownPuzzle() {
    PuzzleRecord &rec = XwdProcs->Puzzle;
    const int n = rec.Size();
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            rec.Entry(x, y) = 0;
    if (gridForm_) {
        gridForm_->EndSelection();
        gridForm_->Repaint();
    }
    if (clueForm_)
        clueForm_->SelectEntry(-1);
    ClueBar->setText(QString());
    // Until the emptied grid is in the file (the player may keep it unsaved
    // when another program changed the file), closing saves it.
    XwdProcs->PuzzleModified = true;
    WritePuzzleFile();
}

void MainWindow::ToggleClock() {
    if (!GameClockForm)
        return;
    if (GameClockForm->isHidden()) {
        if (GameClockForm->parentWidget() != toolBar_)
            GameClockForm->setParent(toolBar_, Qt::Widget);
        GameClockForm->setGeometry(client_->width() - 110, 2, 112, 26);
        GameClockForm->raise();
        GameClockForm->show();
        Action(CommandId::ClockButton)->setToolTip(QStringLiteral("Hide clock"));
        Action(CommandId::ClockMenuItem)->setText(QStringLiteral("Hide &Clock..."));
    } else {
        GameClockForm->hide();
        Action(CommandId::ClockButton)->setToolTip(QStringLiteral("Show clock"));
        Action(CommandId::ClockMenuItem)->setText(QStringLiteral("Show &Clock..."));
    }
}

void MainWindow::ResetShownClock() {
    if (GameClockForm && !GameClockForm->isHidden())
        GameClockForm->ResetClock();
}

} // namespace xwd
