#pragma once
// The main window's commands, by which the window finds each command's
// action: one a row of the command table (app/CommandTable.h), in the table's
// order, the menus' items in menu order, then the commands that only a
// toolbar button gives.

namespace xwd {

enum class CommandId {
    Solve,
    Save,
    Print,
    PrinterSetup,
    Recent1,
    Recent2,
    Recent3,
    Exit,
    ScorePuzzle,
    ClockMenuItem, // Show Clock's menu item, enabled from the first opening
    RevertToSaved,
    SwapMouse,
    AutoArrange,
    Preferences,
    ClueNumbers,
    Dictionary,
    Thesaurus,
    HelpContents,
    KeywordIndex,
    WantMore,
    About,
    RevealLetter,
    RevealWord,
    ShowAnswers,
    ClockButton, // the clock button, enabled from the start
};

} // namespace xwd
