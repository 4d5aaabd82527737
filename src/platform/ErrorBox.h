#pragma once
// The program's one error box: modal over the whole program, an error icon,
// one OK button and the given text; it returns once the box is closed.
#include <QString>

// Parent: the active modal dialog if one is open, else the active window.
// objectName lets tests tell the boxes of different callers apart.
void ShowErrorBox(const QString &title, const QString &text, const QString &objectName = {});
