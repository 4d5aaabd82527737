// The main window's part in solving: the child windows of an opened puzzle
// and the hint buttons.
#include "FileNames.h"
#include "XwdChildWindow.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdRules.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The file name part of a path less its last four characters, "a" to "z"
// upper-cased; a byte that is not UTF-8 shows as U+FFFD.
QString CaptionName(const QString &path) {
    const qsizetype sep =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    QString name = DisplayFileName(path.mid(sep + 1));
    name.chop(std::min<qsizetype>(4, name.size()));
    for (QChar &c : name)
        if (c.unicode() < 128)
            c = QChar(char16_t(xwd::UpperAZ(std::uint8_t(c.unicode()))));
    return name;
}

} // namespace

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
    gridForm_->Window()->setWindowTitle(CaptionName(XwdProcs->CurrentPuzzlePath) +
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
    while (accepted && gridForm_ && gridForm_->CurrentDirection != 0);
}

void TXwdGameMainForm::CheatBtnMouseDown() {
    if (gridForm_)
        gridForm_->ShowAnswers();
}

void TXwdGameMainForm::CheatBtnMouseUp() {
    if (gridForm_)
        gridForm_->Repaint();
}
