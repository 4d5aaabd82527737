#include "platform/MachineStatus.h"

#include <QFile>
#include <QSysInfo>
#include <algorithm>

namespace xwd {

QString SystemName() {
#ifdef Q_OS_LINUX
    return QStringLiteral("Linux");
#else
    return QSysInfo::productType();
#endif
}

int MemoryAvailablePercent(const QString &meminfoPath) {
    QFile file(meminfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Lines such as "MemTotal:       16318412 kB".
    qint64 total = -1, available = -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        if (key != "MemTotal" && key != "MemAvailable")
            continue;
        QByteArray value = line.mid(colon + 1).trimmed();
        if (value.endsWith(" kB"))
            value.chop(3);
        bool ok = false;
        const qint64 figure = value.trimmed().toLongLong(&ok);
        if (!ok || figure < 0)
            continue;
        (key == "MemTotal" ? total : available) = figure;
    }
    if (total <= 0 || available < 0)
        return -1;
    return int(std::clamp<qint64>((available * 100 + total / 2) / total, 0, 100));
}

} // namespace xwd
