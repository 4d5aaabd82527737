#pragma once
// Colour values as the program stores them: 32 bits, red in the lowest byte,
// then green, then blue; high byte 0 for plain colours. Converted to QColor
// only when drawing.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

namespace xwd {

using TColor = std::uint32_t;

inline constexpr TColor RGBColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                        clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                        clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                        clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000,
                        clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;

QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

// "clRed" for the 16 named colours, else "$" and eight upper-case hex digits.
QString ColorToString(TColor c);
// A colour name (the 16, and the system colour names "clWindow", "clBtnFace"
// and the like, read as the fixed colours of the classic standard scheme:
// clWindow white, clBtnFace silver, clHighlight navy, ...), or an integer
// text: decimal (negative = two's complement), or 1 to 8 hex digits after "$"
// or "0x". Names ignore case. Nothing when the text is none of these, and for
// "clNone" and "clDefault", which name no colour (a reader takes its default).
std::optional<TColor> StringToColor(const QString &text);

// Font style bits: 1 bold, 2 italic, 4 underline, 8 strike-out.
int FontStyleBits(const QFont &f);
void ApplyFontStyleBits(QFont &f, int bits);

} // namespace xwd
