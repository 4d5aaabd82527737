#include "platform/Color.h"

#include "platform/Numbers.h"

#include <array>
#include <span>

namespace xwd {

namespace {

struct NamedColor {
    const char *name;
    TColor value;
};

// The names the program writes, in the order of the colour chooser.
constexpr std::array<NamedColor, 16> kBasic = {{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
}};

// System colours, by their system index, as the classic standard scheme
// draws them. They are read as these fixed colours so that a stored system
// colour looks the same on every desktop.
constexpr std::array<NamedColor, 31> kSystem = {{
    {"clScrollBar", RGBColor(192, 192, 192)},
    {"clBackground", RGBColor(0, 128, 128)},
    {"clActiveCaption", RGBColor(0, 0, 128)},
    {"clInactiveCaption", RGBColor(128, 128, 128)},
    {"clMenu", RGBColor(192, 192, 192)},
    {"clWindow", RGBColor(255, 255, 255)},
    {"clWindowFrame", RGBColor(0, 0, 0)},
    {"clMenuText", RGBColor(0, 0, 0)},
    {"clWindowText", RGBColor(0, 0, 0)},
    {"clCaptionText", RGBColor(255, 255, 255)},
    {"clActiveBorder", RGBColor(192, 192, 192)},
    {"clInactiveBorder", RGBColor(192, 192, 192)},
    {"clAppWorkSpace", RGBColor(128, 128, 128)},
    {"clHighlight", RGBColor(0, 0, 128)},
    {"clHighlightText", RGBColor(255, 255, 255)},
    {"clBtnFace", RGBColor(192, 192, 192)},
    {"clBtnShadow", RGBColor(128, 128, 128)},
    {"clGrayText", RGBColor(128, 128, 128)},
    {"clBtnText", RGBColor(0, 0, 0)},
    {"clInactiveCaptionText", RGBColor(192, 192, 192)},
    {"clBtnHighlight", RGBColor(255, 255, 255)},
    {"cl3DDkShadow", RGBColor(0, 0, 0)},
    {"cl3DLight", RGBColor(192, 192, 192)},
    {"clInfoText", RGBColor(0, 0, 0)},
    {"clInfoBk", RGBColor(255, 255, 225)},
    {nullptr, 0}, // index 25 has no colour
    {"clHotLight", RGBColor(0, 0, 255)},
    {"clGradientActiveCaption", RGBColor(16, 132, 208)},
    {"clGradientInactiveCaption", RGBColor(181, 181, 181)},
    {"clMenuHighlight", RGBColor(0, 0, 128)},
    {"clMenuBar", RGBColor(192, 192, 192)},
}};

// Further names of the platform's colour set.
constexpr std::array<NamedColor, 6> kExtra = {{
    {"clLtGray", clSilver},
    {"clDkGray", clGray},
    {"clMoneyGreen", RGBColor(192, 220, 192)},
    {"clSkyBlue", RGBColor(166, 202, 240)},
    {"clCream", RGBColor(255, 251, 240)},
    {"clMedGray", RGBColor(160, 160, 164)},
}};

// The two values that name no colour ("no colour", "the default colour").
constexpr TColor kNoneValue = 0x1FFFFFFF, kDefaultValue = 0x20000000;

std::optional<TColor> FromValue(quint32 v) {
    if (v == kNoneValue || v == kDefaultValue)
        return std::nullopt;
    // A system colour value: its index in the lowest byte.
    const quint32 high = v & 0xFF000000u;
    if ((high == 0xFF000000u || high == 0x80000000u) && (v & 0x00FFFF00u) == 0) {
        const quint32 index = v & 0xFF;
        if (index < kSystem.size() && kSystem[index].name)
            return kSystem[index].value;
    }
    return TColor(v);
}

// A decimal colour value; a negative one is the two's complement of the 32-bit value.
std::optional<quint32> ParseDecimalColor(QStringView s) {
    const std::optional<qint64> v = ParseDecimal(s, true);
    if (!v || *v < -qint64(0x80000000) || *v > qint64(0xFFFFFFFF))
        return std::nullopt;
    return quint32(*v);
}

} // namespace

QColor ToQColor(TColor c) {
    if (c == kNoneValue)
        return QColor(Qt::transparent);
    // A system colour value draws as its fixed colour.
    c = FromValue(c).value_or(c);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TColor FromQColor(const QColor &c) {
    const QColor rgb = c.toRgb();
    return RGBColor(rgb.red(), rgb.green(), rgb.blue());
}

QString ColorToString(TColor c) {
    for (const NamedColor &n : kBasic)
        if (n.value == c)
            return QString::fromLatin1(n.name);
    return QStringLiteral("$%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString &text) {
    const QStringView s = QStringView(text).trimmed();
    if (s.isEmpty())
        return std::nullopt;
    if (s.startsWith(u"cl", Qt::CaseInsensitive)) {
        if (s.compare(u"clNone", Qt::CaseInsensitive) == 0 ||
            s.compare(u"clDefault", Qt::CaseInsensitive) == 0)
            return std::nullopt;
        const std::span<const NamedColor> tables[] = {kBasic, kSystem, kExtra};
        for (std::span<const NamedColor> table : tables)
            for (const NamedColor &n : table)
                if (n.name && s.compare(QLatin1StringView(n.name), Qt::CaseInsensitive) == 0)
                    return n.value;
        return std::nullopt;
    }
    std::optional<quint32> v;
    if (s.front() == u'$')
        v = ParseHex32(s.sliced(1));
    else if (s.startsWith(u"0x", Qt::CaseInsensitive))
        v = ParseHex32(s.sliced(2));
    else
        v = ParseDecimalColor(s);
    if (!v)
        return std::nullopt;
    return FromValue(*v);
}

int FontStyleBits(const QFont &f) {
    return (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
           (f.strikeOut() ? 8 : 0);
}

void ApplyFontStyleBits(QFont &f, int bits) {
    f.setBold(bits & 1);
    f.setItalic(bits & 2);
    f.setUnderline(bits & 4);
    f.setStrikeOut(bits & 8);
}

} // namespace xwd
