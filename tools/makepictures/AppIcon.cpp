#include "AppIcon.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kInk(40, 40, 40);
const QColor kTeal(0, 128, 128);
const QColor kCrossing(255, 255, 160);

} // namespace

// Two words crossing in a 3 x 3 grid on a card: the crossing square yellow
// as in the logo, the corners blocks. Details that would blur are left out at
// the small sizes: the letter below 32 pixels, the numbers below 64.
QImage AppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 256.0, size / 256.0);

    const double line = std::max(6.0, 256.0 / size); // at least one pixel wide
    const QRectF card(8, 8, 240, 240);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(card.translated(6, 6), 28, 28);
    p.setBrush(kTeal);
    p.drawRoundedRect(card, 28, 28);

    const double s = 64, left = 32, top = 32;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QRectF cell(left + c * s, top + r * s, s, s);
            const bool block = r != 1 && c != 1;
            p.setPen(QPen(kInk, line));
            p.setBrush(block ? kNavy : (r == 1 && c == 1 ? kCrossing : Qt::white));
            p.drawRect(cell);
        }
    if (size >= 32) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(46);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kNavy);
        p.drawText(QRectF(left + s, top + s + 4, s, s), Qt::AlignCenter, QStringLiteral("W"));
    }
    if (size >= 64) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(left + s + 5, top + 3, s, s), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("1"));
        p.drawText(QRectF(left + 5, top + s + 3, s, s), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("2"));
    }
    return image;
}

bool SaveAppIcons(const QString &folder) {
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        const QString path = dir + QStringLiteral("/wordlatch5game.png");
        if (!QDir().mkpath(dir) || !AppIcon(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(path), size, size);
    }
    return ok;
}
