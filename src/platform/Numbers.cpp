#include "platform/Numbers.h"

#include <cmath>

namespace xwd {

int RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff > 0.5)
        return int(f) + 1;
    if (diff < 0.5)
        return int(f);
    return std::fmod(f, 2.0) == 0.0 ? int(f) : int(f) + 1;
}

std::optional<quint32> ParseHex32(QStringView s) {
    if (s.isEmpty() || s.size() > 8)
        return std::nullopt;
    quint32 v = 0;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        int d;
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        else
            return std::nullopt;
        v = (v << 4) | quint32(d);
    }
    return v;
}

std::optional<qint64> ParseDecimal(QStringView s, bool plusAllowed) {
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || (plusAllowed && s.front() == u'+'))) {
        negative = s.front() == u'-';
        s = s.sliced(1);
    }
    if (s.isEmpty() || s.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return negative ? -v : v;
}

} // namespace xwd
