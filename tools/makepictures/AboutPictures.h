#pragma once
// The About box's pictures: its 32 by 32 icon of 16 colours, the 225 by 65
// logo, and the OK button's glyph.
#include <QString>

// Writes abouticon.png, aboutlogo.png and okglyph.png into folder.
bool SaveAboutPictures(const QString &folder);
