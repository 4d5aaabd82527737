#pragma once
// Every value the program keeps in its settings key: name, kind and the
// default its reader passes. Readers and writers use these constants, never a
// name of their own, so a name is spelt once. Where two readers of one value
// pass different defaults on purpose there is one constant per reader, both
// with the same name.
//
// Reading: ReadSetting(xwd::setting::FontSize) gives the stored value or the
// default; WriteSetting(xwd::setting::FontSize, 12) writes it.
#include "platform/Color.h"
#include "platform/Settings.h"

#include <QString>

namespace xwd {
namespace setting {

struct TextSetting {
    const char *Name;
    const char *Default;
};
struct IntegerSetting {
    const char *Name;
    int Default;
};
// A colour kept as text: a colour name ("clBlack") or "$" and eight hex digits.
struct ColorSetting {
    const char *Name;
    const char *Default;
};
// Left, Top, Width, Height as "a,b,c,d"; empty means no stored bounds.
struct BoundsSetting {
    const char *Name;
};

// 0 until the puzzle book beside the program has been unpacked; then 1.
inline constexpr IntegerSetting FirstTime{"FirstTime", 0};
// 1: the left button selects the across word, the right one the down word;
// any other value swaps them. Written 1 or 2 by Swap Mouse.
inline constexpr IntegerSetting MouseDir{"MouseDir", 1};
// 1: the pencil cursor over the grid and the hand over the clue list. The
// windows read it with 1; the preferences dialog with 0, and ticks its box
// for any value but 0.
inline constexpr IntegerSetting UseCursors{"UseCursors", 1};
inline constexpr IntegerSetting UseCursorsInPreferences{"UseCursors", 0};
// The sound mode: 0 silent, 1 sounds, 2 speech. Start-up and the dialog's
// sounds box read it with 1, the dialog's speech box with 0.
inline constexpr IntegerSetting PlaySounds{"PlaySounds", 1};
inline constexpr IntegerSetting PlaySoundsForSpeechBox{"PlaySounds", 0};

// The grid's look.
inline constexpr ColorSetting FilledSqColor{"FilledSqColor", "clBlack"}; // blocks and lines
inline constexpr ColorSetting BlankSqColor{"BlankSqColor", "clWhite"};   // letter squares
inline constexpr ColorSetting FontColor{"FontColor", "clBlack"};
inline constexpr TextSetting FontName{"FontName", "Arial"};
inline constexpr IntegerSetting FontSize{"FontSize", 11}; // points before scaling to the square
inline constexpr IntegerSetting FontStyle{"FontStyle",
                                          0}; // 1 bold, 2 italic, 4 underline, 8 strike-out

// The clue list's look.
inline constexpr ColorSetting SolveFontColor{"SolveFontColor", "clBlack"};
inline constexpr TextSetting SolveFontName{"SolveFontName", "Times New Roman"};
inline constexpr IntegerSetting SolveFontSize{"SolveFontSize", 11};
inline constexpr IntegerSetting SolveFontStyle{"SolveFontStyle", 0};

// Programs of the Tools menu; empty disables the command.
inline constexpr TextSetting DictPath{"DictPath", ""};
inline constexpr TextSetting ThesPath{"ThesPath", ""};

// Lines taken off each printed clue column. Read only; set from outside.
inline constexpr IntegerSetting PageLength{"PageLength", 0};

// The window arrangement.
inline constexpr BoundsSetting ScreenBoundsGrid{"ScreenBoundsGrid"};
inline constexpr BoundsSetting ScreenBoundsClues{"ScreenBoundsClues"};
// Written, never read: the square size and the layout code (99 for a saved
// custom arrangement) of the last arrangement.
inline constexpr IntegerSetting ScreenSquare{"ScreenSquare", 0};
inline constexpr IntegerSetting AutoArrange{"AutoArrange", 0};
// The child area's background as a colour value (red in the low byte), read
// only; 0xC0C000 is red 0, green 192, blue 192.
inline constexpr IntegerSetting BackgroundColor{"BackgroundColor", 12632064};
// Not 0: the clue bar at the bottom of the main window; 0: at the top.
inline constexpr IntegerSetting CluesOnBottom{"CluesOnBottom", 1};
// Not 0: the grid's word-start squares carry their numbers and every clue of
// the list and the clue bar begins with its number and direction. Written 1
// or 0 by Options > Clue Numbers and the preferences' view page.
inline constexpr IntegerSetting ShowNumbers{"ShowNumbers", 0};

// The puzzle last opened, and the recent puzzles, most recent first, each a
// path followed by the recent-item suffix.
inline constexpr TextSetting CurrentPuzzle{"CurrentPuzzle", ""};
inline constexpr TextSetting HistoryPuzzle1{"HistoryPuzzle1", ""};
inline constexpr TextSetting HistoryPuzzle2{"HistoryPuzzle2", ""};
inline constexpr TextSetting HistoryPuzzle3{"HistoryPuzzle3", ""};
inline constexpr TextSetting HistoryPuzzles[] = {HistoryPuzzle1, HistoryPuzzle2, HistoryPuzzle3};

} // namespace setting

inline QString ReadSetting(const xwd::setting::TextSetting &s) {
    return ReadSetting(QString::fromLatin1(s.Name), QString::fromLatin1(s.Default));
}
inline int ReadSetting(const xwd::setting::IntegerSetting &s) {
    return ReadSetting(QString::fromLatin1(s.Name), s.Default);
}
inline TColor ReadSetting(const xwd::setting::ColorSetting &s) {
    return ReadColorSetting(QString::fromLatin1(s.Name), s.Default);
}
// False when nothing or no four integers are stored; stored bounds come
// within reach of the screen (ClampBoundsToScreen).
inline bool ReadSetting(const xwd::setting::BoundsSetting &s, WindowBounds &out) {
    if (!ParseBounds(ReadSetting(QString::fromLatin1(s.Name), QString()), out))
        return false;
    out = ClampBoundsToScreen(out);
    return true;
}

inline void WriteSetting(const xwd::setting::TextSetting &s, const QString &value) {
    WriteSetting(QString::fromLatin1(s.Name), value);
}
inline void WriteSetting(const xwd::setting::IntegerSetting &s, int value) {
    WriteSetting(QString::fromLatin1(s.Name), value);
}
// Writes the colour's name when it has one of the sixteen, else "$" and hex.
inline void WriteSetting(const xwd::setting::ColorSetting &s, TColor value) {
    WriteSetting(QString::fromLatin1(s.Name), ColorToString(value));
}
inline void WriteSetting(const xwd::setting::BoundsSetting &s, int left, int top, int width,
                         int height) {
    WriteBounds(QString::fromLatin1(s.Name), left, top, width, height);
}

} // namespace xwd
