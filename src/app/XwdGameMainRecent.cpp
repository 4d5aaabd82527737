// The main window's recent-puzzle items and the Revert command. The items
// stay hidden and Revert does nothing until they are filled in here.
#include "XwdGameMainUnit.h"

void TXwdGameMainForm::RebuildRecentPuzzles() {}
void TXwdGameMainForm::History1Click(int) {}
void TXwdGameMainForm::ReverttoSaved1Click() {}
