#pragma once
// What the solving windows need from the window that holds them (the main
// window implements it). The grid and clue windows reach their host only
// through this interface, never through the main window's own header.
#include <QString>

class TXwdGameGridForm;
class TXwdGameClueForm;

class ISolvingHost {
public:
    virtual ~ISolvingHost() = default;

    // Shows text in the clue bar (empty clears it).
    virtual void SetClueBarText(const QString &text) = 0;
    // The current solving windows, or null.
    virtual TXwdGameGridForm *SolvingGrid() const = 0;
    virtual TXwdGameClueForm *SolvingClues() const = 0;
    // The host's client width at this moment (once a first opening's maximising
    // has arrived; the width it is to have until then), and the height the
    // host took for the grid window when it was maximised; the windows place
    // themselves by them.
    virtual int SolvingClientWidth() const = 0;
    virtual int SolvingGridAreaHeight() const = 0;
};
