#include "PuzzleNames.h"

#include "FileNames.h"
#include "XwdRules.h"

#include <QDir>

#include <algorithm>
#include <cstdint>

QString PuzzleTitle(const QString &path) {
    const qsizetype sep =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator()));
    QString name = DisplayFileName(path.mid(sep + 1));
    name.chop(std::min<qsizetype>(4, name.size()));
    for (QChar &c : name)
        if (c.unicode() < 128)
            c = QChar(char16_t(xwd::UpperAZ(std::uint8_t(c.unicode()))));
    return name;
}
