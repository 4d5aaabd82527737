#pragma once
// The main window's commands. Each row of the command table is one command,
// which the window makes into one QAction: the command's menu item is that
// action and its toolbar button shows it, so the two are enabled together
// and run the same handler. Show Clock's menu item and the clock button
// differ in state (the item is disabled until the first opening, the button
// is not), so they are two commands over one handler.
#include "app/CommandId.h"

#include <span>

class QAction;

namespace xwd {

class MainWindow;

using CommandHandler = void (*)(MainWindow &);

// The menus of the menu bar, left to right.
enum class MenuId { Puzzle, Options, Tools, Help };

struct MenuRow {
    const char *Name; // the Qt object name
    const char *Text;
};

// A command's menu item; a command without one has a null Name.
struct MenuItemInfo {
    MenuId Menu;
    const char *Name = nullptr;    // the Qt object name
    const char *Text = nullptr;    // the caption
    const char *Above = nullptr;   // the separator above the item (its object name), or null
    const char *Picture = nullptr; // a picture of :/pictures, without ".png", or null
    bool Shown = true;             // before the first opening, with the separator above
    bool Check = false;            // a check item
};

// A command's toolbar button; a command without one has a null Name. The
// hint is the button's tooltip while it is enabled and always its
// accessible description; it is the command action's tooltip.
struct ButtonInfo {
    const char *Name = nullptr; // the Qt object name
    const char *Hint = nullptr;
    const char *AccessibleName = nullptr; // what it does, for an assistive technology
    const char *Picture = nullptr;        // a picture of :/pictures, without ".png"
    int Left = 0;                         // the designed left edge
    bool Shown = false;                   // on the logo window's short toolbar
};

struct Command {
    CommandId Id;
    MenuItemInfo Item;
    ButtonInfo Button;
    // A key combination (Qt::CTRL | Qt::Key_S), 0 for none: the menu item's
    // when there is one, else the button's (which works only while the
    // button is shown and enabled); a held button's is the key that holds it.
    int Shortcut;
    bool Enabled; // before the first opening
    CommandHandler Handler;
    CommandHandler Release = nullptr; // a held button: the handler of its release
};

// A separator of the toolbar.
struct ToolSeparatorRow {
    const char *Name; // the Qt object name
    int Left;         // the designed left edge
    bool Shown;       // on the logo window's short toolbar
};

// Every command, row i holding CommandId i.
std::span<const Command> CommandTable();
std::span<const MenuRow> MenuTable(); // row i holding MenuId i
std::span<const ToolSeparatorRow> ToolSeparatorTable();

// The position of a menu item in its menu, -1 for an action in no menu.
int MenuPosition(QAction *item);
// The menu entry above a menu item (its separator), or null.
QAction *MenuEntryAbove(QAction *item);

} // namespace xwd
