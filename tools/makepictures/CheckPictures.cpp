#include "CheckPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage Transparent(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// A gold cup above a small solved grid, both on the right: the card's banner
// runs over the picture's lower left corner.
QImage ScoreCardPicture() {
    QImage image = Transparent(113, 130);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);

    // The grid: 3 by 3 squares, one of them a block.
    const double s = 20, left = 50.5, top = 68.5;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const bool block = r == 2 && c == 0;
            p.setPen(QPen(ink, 1));
            p.setBrush(block ? QColor(Qt::black) : QColor(Qt::white));
            p.drawRect(QRectF(left + c * s, top + r * s, s, s));
        }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    const char *rows[3] = {"WIN", "ACE", " TA"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] != ' ')
                p.drawText(QRectF(left + c * s, top + r * s + 1, s, s), Qt::AlignCenter,
                           QString(QChar(rows[r][c])));

    // The cup, its foot on the grid's top edge.
    QLinearGradient gold(20, 0, 92, 0);
    gold.setColorAt(0, QColor(150, 110, 10));
    gold.setColorAt(0.35, QColor(255, 225, 90));
    gold.setColorAt(1, QColor(170, 120, 10));
    p.setPen(QPen(QColor(110, 75, 0), 1.2));
    p.setBrush(gold);
    p.translate(21, 4);
    QPainterPath cup;
    cup.moveTo(34, 6);
    cup.lineTo(78, 6);
    cup.cubicTo(78, 30, 70, 40, 60, 42);
    cup.lineTo(52, 42);
    cup.cubicTo(42, 40, 34, 30, 34, 6);
    cup.closeSubpath();
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(24, 10, 16, 18), 90 * 16, 180 * 16);
    p.drawArc(QRectF(72, 10, 16, 18), 270 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawPath(cup);
    p.drawRect(QRectF(52, 42, 8, 10));
    p.drawRoundedRect(QRectF(42, 52, 28, 8), 2, 2);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawLine(QPointF(41, 10), QPointF(43, 28));
    return image;
}

// A dark panel with a sunken edge; the pause button sits on its left.
QImage ClockFacePicture() {
    QImage image(112, 26, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient face(0, 0, 0, 26);
    face.setColorAt(0, QColor(0, 0, 96));
    face.setColorAt(1, QColor(0, 0, 40));
    p.fillRect(image.rect(), face);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, 111, 0);
    p.drawLine(0, 0, 0, 25);
    p.setPen(Qt::white);
    p.drawLine(1, 25, 111, 25);
    p.drawLine(111, 1, 111, 25);
    // The button's bed.
    p.fillRect(QRect(1, 3, 22, 20), QColor(192, 192, 192));
    return image;
}

QImage PauseGlyph() {
    QImage image = Transparent(16, 16);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 64), 1));
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(QRectF(3.5, 2.5, 3, 11));
    p.drawRect(QRectF(9.5, 2.5, 3, 11));
    return image;
}
