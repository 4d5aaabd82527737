// The main window's part in solving: the child windows of an opened puzzle
// and the hint buttons. (Filled in with the grid and clue windows.)
#include "XwdGameMainUnit.h"

void TXwdGameMainForm::ShowSolvingWindows() {}
void TXwdGameMainForm::LetterBtnClick() {}
void TXwdGameMainForm::WordBtnClick() {}
void TXwdGameMainForm::CheatBtnMouseDown() {}
void TXwdGameMainForm::CheatBtnMouseUp() {}
