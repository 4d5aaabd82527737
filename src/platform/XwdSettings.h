#pragma once
// Typed access to the settings key. The default's kind chooses how a stored
// value is read; a stored value of another kind throws ESettingError naming
// the setting and both kinds. Each call reads or writes the file at once.
#include <QString>

QString ReadSetting(const QString &name, const QString &def);
QString ReadSetting(const QString &name, const char *def); // text, not bool
int ReadSetting(const QString &name, int def);
bool ReadSetting(const QString &name, bool def); // stored as dword 0/1

void WriteSetting(const QString &name, const QString &value);
void WriteSetting(const QString &name, const char *value);
void WriteSetting(const QString &name, int value);
void WriteSetting(const QString &name, bool value);

// "a,b,c,d" in plain decimal, minus sign for negatives.
void WriteBounds(const QString &name, int a, int b, int c, int d);

// Stored bounds: Left, Top, Width, Height.
struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
// Reads a bounds text the way the windows do: the text before each of the
// first three commas, then the rest. Empty text, or anything that is not four
// integers, is no stored bounds.
bool ParseBounds(const QString &text, TBounds &out);

// A colour setting: the stored text read as a colour; the default's colour
// when the text is not a colour.
#include "XwdColor.h"
TColor ReadColorSetting(const QString &name, const char *def);
