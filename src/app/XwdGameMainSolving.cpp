// The main window's part in solving: the child windows of an opened puzzle
// and the hint buttons.
#include "FileNames.h"
#include "XwdChildWindow.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdRules.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void TXwdGameMainForm::ShowSolvingWindows() {
    const QList<QMdiSubWindow *> children = MdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto *child = qobject_cast<TXwdChildWindow *>(*it))
            child->Release();
    }
    gridForm_ = nullptr;
    clueForm_ = nullptr;
    // The grid window places itself (and sets SquareSize) while it is shown,
    // before the clue window places itself beside it.
    gridForm_ = TXwdGameGridForm::Create(MdiArea, this);
    clueForm_ = TXwdGameClueForm::Create(MdiArea, this);
    gridForm_->Window()->setWindowTitle(PuzzleTitle(XwdProcs->CurrentPuzzlePath) +
                                        QStringLiteral(" - by ") + XwdProcs->PuzzleAuthor());
}

void TXwdGameMainForm::LetterBtnClick() {
    if (gridForm_)
        gridForm_->FormKeyPress(kRevealChar);
}

void TXwdGameMainForm::WordBtnClick() {
    if (!gridForm_)
        return;
    // A refused "+" changes nothing, so repeating it could never end.
    const bool accepted = AllowedLetters.test(kRevealChar);
    do
        gridForm_->FormKeyPress(kRevealChar);
    while (accepted && gridForm_ && gridForm_->HasSelection());
}

void TXwdGameMainForm::CheatBtnMouseDown() {
    if (gridForm_)
        gridForm_->ShowAnswers();
}

void TXwdGameMainForm::CheatBtnMouseUp() {
    if (gridForm_)
        gridForm_->Repaint();
}
