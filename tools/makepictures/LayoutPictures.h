#pragma once
// The pictures of the window layouts in the preferences: screen1 to screen4
// (175 by 126) show the main window with the grid and clue windows and the
// clue bar as each layout places them; screen5 (174 by 126) is layout 1 in
// grey with embossed outlines and lettering. All in 16 colours.
#include <QImage>
#include <QString>

QImage LayoutPicture(int number); // 1 to 5
// Writes screen1.png to screen5.png into folder; false when one fails.
bool SaveLayoutPictures(const QString &folder);
