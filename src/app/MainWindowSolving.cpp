// The main window's part in solving: the child windows of an opened puzzle
// and the hint buttons.
#include "app/MainWindow.h"

#include "app/Services.h"
#include "model/WordRules.h"
#include "platform/FileNames.h"
#include "platform/SystemMetrics.h"
#include "procs/PuzzleDocument.h"
#include "solve/ChildWindow.h"
#include "solve/ClueWindow.h"
#include "solve/GridWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace xwd {

void MainWindow::ShowSolvingWindows() {
    const QList<QMdiSubWindow *> children = MdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto *child = qobject_cast<ChildWindow *>(*it))
            child->Release();
    }
    gridForm_ = nullptr;
    clueForm_ = nullptr;
    // The grid window places itself (and takes its square side) while it is shown,
    // before the clue window places itself beside it.
    const ChildLook look{services_.CaptionStyle(), services_.Cursors()};
    gridForm_ = GridWindow::Create(MdiArea, this, doc_, services_.Letters(), look);
    clueForm_ = ClueWindow::Create(MdiArea, this, doc_, look);
    gridForm_->Window()->setWindowTitle(PuzzleTitle(doc_.Path()) + QStringLiteral(" - by ") +
                                        doc_.Author());
}

void MainWindow::RevealLetter() {
    if (gridForm_)
        gridForm_->OnCharacter(kRevealChar);
}

void MainWindow::RevealWord() {
    if (!gridForm_)
        return;
    // A refused "+" changes nothing, so repeating it could never end.
    const bool accepted = services_.Letters().test(kRevealChar);
    do
        gridForm_->OnCharacter(kRevealChar);
    while (accepted && gridForm_ && gridForm_->HasSelection());
}

void MainWindow::ShowAnswersWhileHeld() {
    if (gridForm_)
        gridForm_->ShowAnswers();
}

void MainWindow::HideAnswers() {
    if (gridForm_)
        gridForm_->Repaint();
}

} // namespace xwd
