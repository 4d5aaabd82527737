#pragma once
// The main window's commands: every menu, menu item, separator and toolbar
// button is one row of one table, from which the menus and the toolbar are
// built and the handlers connected. Every menu item and button has its
// handler; menus and separators have none.
#include <span>
#include <variant>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace xwd {

class MainWindow;

using CommandHandler = void (*)(MainWindow &);

// The window's member that holds the command; its type says what it is: a
// menu, a menu item (a separator when the row has no text), a toolbar button
// or a toolbar separator.
using CommandSlot = std::variant<QMenu * MainWindow::*, QAction * MainWindow::*,
                                 QToolButton * MainWindow::*, QWidget * MainWindow::*>;

struct Command {
    CommandSlot Slot;
    const char *Name;       // the Qt object name
    const char *Text;       // caption of a menu or an item, hint of a button; null for a separator
    int Shortcut;           // a key combination (Qt::CTRL | Qt::Key_S), 0 for none; a held
                            // button's is the key that holds it
    const char *Picture;    // a picture of :/pictures, without ".png", or null
    int Left;               // toolbar: the designed left edge
    bool Shown;             // shown before the first opening
    bool Enabled;           // enabled before the first opening
    CommandHandler Handler; // null for a menu or a separator
    CommandHandler Release = nullptr; // a held button: the handler of its release
};

// Every command, menus first in menu order, then the toolbar left to right.
std::span<const Command> CommandTable();

} // namespace xwd
