#pragma once
// The program's one error box: modal over the whole program, an error icon,
// one OK button and the given text; it returns once the box is closed.
#include <QString>
#include <exception>

class QMessageBox;

namespace xwd {

// The program's title, the caption of the default error box.
inline const QString ApplicationTitle = QStringLiteral("Wordlatch 5 Game");

// Parent: the active modal dialog if one is open, else the active window.
// objectName lets tests tell the boxes of different callers apart.
void ShowErrorBox(const QString &title, const QString &text, const QString &objectName = {});

// Makes box at least as wide as its title needs in the desktop's title font,
// with room for the title bar's icon and buttons, so that the window manager
// shows the whole title ("Wordlatch 5 Game", not "Wordla... 5 Game").
void FitTitle(QMessageBox &box);

// The default error box: ShowErrorBox with the program's title and the given
// text (or the failure's own text).
void ShowException(const QString &text);
void ShowException(const std::exception &failure);

// Runs one command; a failure it does not catch itself goes to the default
// error box. Every entry from Qt into the program's commands goes through it.
template <class F> void RunCommand(F &&command) {
    try {
        command();
    } catch (const std::exception &failure) {
        ShowException(failure);
    } catch (...) {
        ShowException(QStringLiteral("Unknown failure."));
    }
}

} // namespace xwd
