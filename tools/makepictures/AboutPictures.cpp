#include "AboutPictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);

QFont PixelFont(const char *family, int pixels, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The 16 colours of the classic palette; the icon keeps to them.
QImage ToSixteenColours(const QImage &image) {
    const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette,
                                           Qt::ThresholdDither | Qt::AvoidDither);
    // Transparent corners stay transparent.
    QImage out = indexed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

// A small grid of 3 by 3 squares with a pencil across it.
QImage AboutIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        const bool blocks[3][3] = {
            {false, false, true}, {false, true, false}, {true, false, false}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const QRect sq(2 + c * 9, 2 + r * 9, 9, 9);
                p.fillRect(sq, blocks[r][c] ? QColor(0, 0, 0) : QColor(255, 255, 255));
                p.setPen(QColor(0, 0, 0));
                p.drawRect(sq);
            }
        p.fillRect(QRect(3, 3, 8, 8), QColor(255, 255, 0)); // the square being filled
        // The pencil: yellow shaft, red end, dark point.
        QPainterPath shaft;
        shaft.moveTo(29, 13);
        shaft.lineTo(31, 15);
        shaft.lineTo(16, 30);
        shaft.lineTo(14, 28);
        shaft.closeSubpath();
        p.fillPath(shaft, QColor(255, 255, 0));
        p.setPen(QColor(0, 0, 0));
        p.drawPath(shaft);
        p.fillRect(QRect(28, 12, 3, 3), QColor(255, 0, 0));
        QPainterPath point;
        point.moveTo(14, 28);
        point.lineTo(16, 30);
        point.lineTo(12, 31);
        point.closeSubpath();
        p.fillPath(point, QColor(128, 128, 128));
    }
    return ToSixteenColours(image);
}

// The product name in letter squares over the silver of the box; the lowest
// 15 rows stay clear for the words drawn over them.
QImage AboutLogo() {
    QImage image(225, 65, QImage::Format_RGB32);
    image.fill(kSilver);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString name = QStringLiteral("WORDLATCH");
    const double s = 24, left = 2, top = 8;
    for (int i = 0; i < name.size(); ++i) {
        const QRectF sq(left + i * s, top, s, s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(sq.translated(2, 2));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(i == 4 ? QColor(255, 255, 0) : QColor(255, 255, 255));
        p.drawRect(sq);
        p.setPen(kNavy);
        p.setFont(PixelFont("Liberation Sans", 16, true));
        p.drawText(sq.adjusted(0, 2, 0, 0), Qt::AlignCenter, name.mid(i, 1));
    }
    p.setPen(QPen(kNavy, 2));
    p.drawLine(QPointF(left, top + s + 9), QPointF(left + name.size() * s, top + s + 9));
    return image;
}

// A green tick.
QImage OkGlyph() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2, 8);
    tick.lineTo(6, 12);
    tick.lineTo(14, 3);
    p.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

} // namespace

bool SaveAboutPictures(const QString &folder) {
    const struct {
        const char *name;
        QImage image;
    } pictures[] = {{"abouticon", AboutIcon()}, {"aboutlogo", AboutLogo()}, {"okglyph", OkGlyph()}};
    bool ok = true;
    for (const auto &pic : pictures) {
        const QString path = folder + "/" + QLatin1String(pic.name) + ".png";
        if (!pic.image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(path), pic.image.width(), pic.image.height());
    }
    return ok;
}
