#pragma once
// The main window's commands: every menu, menu item, separator and toolbar
// button is one row of one table, from which the menus and the toolbar are
// built and the handlers connected.
//
// A command whose row has no handler is not built yet: it stays disabled
// whatever the window's state asks for. To plug one in, put its handler in
// its row in XwdGameCommands.cpp, e.g. replace `nullptr` by
// `Run<&TXwdGameMainForm::PrintBtnClick>`; from then on the command follows
// the enabling of the window's states.
#include <span>
#include <variant>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class TXwdGameMainForm;

using TXwdCommandHandler = void (*)(TXwdGameMainForm &);

// The window's member that holds the command; its type says what it is: a
// menu, a menu item (a separator when the row has no text), a toolbar button
// or a toolbar separator.
using TXwdCommandSlot =
    std::variant<QMenu * TXwdGameMainForm::*, QAction * TXwdGameMainForm::*,
                 QToolButton * TXwdGameMainForm::*, QWidget * TXwdGameMainForm::*>;

struct TXwdCommand {
    TXwdCommandSlot Slot;
    const char *Name;    // the Qt object name
    const char *Text;    // caption of a menu or an item, hint of a button; null for a separator
    int Shortcut;        // a key combination (Qt::CTRL | Qt::Key_S), 0 for none
    const char *Picture; // a picture of :/pictures, without ".png", or null
    int Left;            // toolbar: the designed left edge
    bool Shown;          // shown before the first opening
    bool Enabled;        // enabled before the first opening (when built)
    TXwdCommandHandler Handler;           // null: not built yet
    TXwdCommandHandler Release = nullptr; // a held button: the handler of its release
};

// Every command, menus first in menu order, then the toolbar left to right.
std::span<const TXwdCommand> XwdCommandTable();
// Whether the command of that object name has a handler.
bool XwdCommandBuilt(const char *name);
