#pragma once
// The program's icon in the hicolor sizes, drawn from the logo's crossword
// motif. The scalable version is hand-written beside the PNGs.
#include <QImage>
#include <QString>

// The icon at size x size pixels.
QImage AppIcon(int size);

// Writes FOLDER/hicolor/NxN/apps/wordlatch5game.png for every size the
// desktop looks for; reports each file on stdout. False when one failed.
bool SaveAppIcons(const QString &folder);
