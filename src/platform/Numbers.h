#pragma once
// Number helpers shared by the settings, the colours and the drawing.
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace xwd {

// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), whatever the processor's rounding mode is.
int RoundHalfEven(double v);

// 1 to 8 hexadecimal digits of either case, nothing else.
std::optional<quint32> ParseHex32(QStringView s);

// A decimal integer: an optional minus sign (and plus sign, when plusAllowed),
// then 1 to 18 digits, nothing else.
std::optional<qint64> ParseDecimal(QStringView s, bool plusAllowed = false);

} // namespace xwd
