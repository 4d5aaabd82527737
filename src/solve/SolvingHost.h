#pragma once
// What the solving windows need from the window that holds them (the main
// window implements it) and from each other. The grid and clue windows reach
// their host, and each other, only through these interfaces, never through
// the main window's header or each other's.
#include "model/WordRules.h"

#include <QRect>
#include <QString>

namespace xwd {

// What the grid window offers the clue window.
class SolvingGrid {
public:
    virtual ~SolvingGrid() = default;
    // Outer bounds of the grid window in the child area.
    virtual QRect Bounds() const = 0;
    // Selects and highlights the word of direction dir through square (None: nothing).
    virtual void SelectWord(xwd::Square square, xwd::Direction dir) = 0;
    // Gives the grid window the keyboard.
    virtual void TakeFocus() = 0;
};

// What the clue window offers the grid window.
class SolvingClues {
public:
    virtual ~SolvingClues() = default;
    // The number of entries in the clue list.
    virtual int EntryCount() const = 0;
    // Selects list position row (-1: none).
    virtual void SelectEntry(int row) = 0;
    // Shows the entry of list position row on the host's clue bar.
    virtual void ShowOnClueBar(int row) = 0;
};

class SolvingHost {
public:
    virtual ~SolvingHost() = default;

    // Shows text in the clue bar (empty clears it).
    virtual void SetClueBarText(const QString &text) = 0;
    // The current solving windows, or null.
    virtual SolvingGrid *CurrentGrid() const = 0;
    virtual SolvingClues *CurrentClues() const = 0;
    // The host's client width at this moment (once a first opening's maximising
    // has arrived; the width it is to have until then), and the height the
    // host took for the grid window when it was maximised; the windows place
    // themselves by them.
    virtual int SolvingClientWidth() const = 0;
    virtual int SolvingGridAreaHeight() const = 0;
    // True while a first opening waits, its painting held, for the size the
    // windows are to have: what is laid out by the size waits for it too.
    virtual bool SolvingSizePending() const { return false; }
};

} // namespace xwd
