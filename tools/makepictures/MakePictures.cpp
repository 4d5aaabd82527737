// Draws every picture of the game into a folder as PNG files.
#include "AboutPictures.h"
#include "CheckPictures.h"
#include "LayoutPictures.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kInk(40, 40, 40);

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

bool Save(const QString &folder, const QString &name, const QImage &image) {
    const QString path = folder + "/" + name + ".png";
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

void Draw(QImage &image, const std::function<void(QPainter &)> &draw) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
}

QFont Font(const char *family, int pixels, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void LetterSquare(QPainter &p, const QRectF &r, QChar letter, const QColor &fill, int number = 0) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(fill);
    p.drawRect(r);
    if (number > 0) {
        p.setFont(Font("Liberation Sans", int(r.height() * 0.26)));
        p.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
    }
    if (!letter.isNull()) {
        p.setPen(kNavy);
        p.setFont(Font("Liberation Sans", int(r.height() * 0.58), true));
        p.drawText(r.adjusted(0, r.height() * 0.1, 0, 0), Qt::AlignCenter, QString(letter));
    }
}

QImage Logo() {
    QImage image(417, 304, QImage::Format_RGB32);
    image.fill(Qt::white);
    Draw(image, [](QPainter &p) {
        const double s = 36;
        const double left = (417 - 9 * s) / 2, top = 22;
        const QString across = QStringLiteral("WORDLATCH");
        // Two down words cross the title word: EDIT through D and GAME through A.
        const struct {
            int col;
            const char *word;
            int number;
        } downs[] = {{3, "EDIT", 1}, {5, "GAME", 2}};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        for (int c = 0; c < 9; ++c)
            p.drawRect(QRectF(left + c * s + 4, top + s + 4, s, s));
        for (const auto &d : downs)
            for (int r = 0; r < 4; ++r)
                p.drawRect(QRectF(left + d.col * s + 4, top + r * s + 4, s, s));
        for (int c = 0; c < 9; ++c)
            LetterSquare(p, QRectF(left + c * s, top + s, s, s), across[c],
                         c == 3 || c == 5 ? QColor(255, 255, 160) : Qt::white, c == 0 ? 3 : 0);
        for (const auto &d : downs)
            for (int r = 0; r < 4; ++r)
                if (r != 1)
                    LetterSquare(p, QRectF(left + d.col * s, top + r * s, s, s), QChar(d.word[r]),
                                 Qt::white, r == 0 ? d.number : 0);
        p.setPen(kNavy);
        p.setFont(Font("Liberation Serif", 46, true));
        p.drawText(QRectF(0, 172, 417, 60), Qt::AlignCenter, QStringLiteral("Wordlatch 5"));
        p.setPen(QColor(0, 128, 128));
        p.setFont(Font("Liberation Sans", 24, false, true));
        p.drawText(QRectF(0, 228, 417, 36), Qt::AlignCenter, QStringLiteral("Game Edition"));
        p.setPen(QPen(QColor(0, 128, 128), 2));
        p.drawLine(QPointF(90, 272), QPointF(327, 272));
    });
    return image;
}

QImage Glyph(const std::function<void(QPainter &)> &draw) {
    QImage image = Canvas(20, 20);
    Draw(image, draw);
    return image;
}

QImage OpenGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 5.5, 16, 12));
        p.drawRect(QRectF(1.5, 3.5, 6, 2));
        p.setBrush(Qt::white);
        p.setPen(QPen(kInk, 1));
        p.drawRect(QRectF(5.5, 1.5, 11, 11));
        p.drawLine(QPointF(9.2, 1.5), QPointF(9.2, 12.5));
        p.drawLine(QPointF(12.9, 1.5), QPointF(12.9, 12.5));
        p.drawLine(QPointF(5.5, 5.2), QPointF(16.5, 5.2));
        p.drawLine(QPointF(5.5, 8.9), QPointF(16.5, 8.9));
        p.fillRect(QRectF(9.7, 5.7, 2.7, 2.7), Qt::black);
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(250, 215, 100));
        QPainterPath front;
        front.moveTo(1.5, 17.5);
        front.lineTo(4.5, 9.5);
        front.lineTo(19.0, 9.5);
        front.lineTo(16.5, 17.5);
        front.closeSubpath();
        p.drawPath(front);
    });
}

QImage SaveGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(QColor(0, 0, 60), 1));
        p.setBrush(QColor(40, 70, 160));
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(6.5, 12.5, 7, 5));
        p.fillRect(QRectF(11, 13.5, 1.6, 3), QColor(40, 70, 160));
    });
}

QImage LetterGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(255, 255, 120));
        p.drawRect(QRectF(1.5, 1.5, 17, 17));
        p.setPen(kNavy);
        p.setFont(Font("Liberation Sans", 14, true));
        p.drawText(QRectF(1.5, 2.5, 17, 17), Qt::AlignCenter, QStringLiteral("A"));
    });
}

QImage WordGlyph() {
    return Glyph([](QPainter &p) {
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(255, 255, 120));
            p.drawRect(QRectF(0.5 + i * 6.3, 3.5, 6.3, 6.3));
        }
        p.setPen(kNavy);
        p.setFont(Font("Liberation Sans", 6, true));
        const char *abc = "ABC";
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(0.5 + i * 6.3, 4.0, 6.3, 6.3), Qt::AlignCenter,
                       QString(QChar(abc[i])));
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(QPointF(2, 15), QPointF(16, 15));
        p.setBrush(QColor(0, 128, 0));
        p.setPen(Qt::NoPen);
        QPolygonF head;
        head << QPointF(19.5, 15) << QPointF(14.5, 11.5) << QPointF(14.5, 18.5);
        p.drawPolygon(head);
    });
}

QImage CheatGlyph() {
    return Glyph([](QPainter &p) {
        QPainterPath eye;
        eye.moveTo(1, 10);
        eye.quadTo(10, 1, 19, 10);
        eye.quadTo(10, 19, 1, 10);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setBrush(QColor(30, 110, 200));
        p.drawEllipse(QPointF(10, 10), 4, 4);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(10, 10), 1.8, 1.8);
    });
}

QImage ScoreGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 12, 17));
        p.setPen(QPen(QColor(150, 150, 150), 1));
        for (int y = 5; y <= 15; y += 3)
            p.drawLine(QPointF(5.5, y + 0.5), QPointF(13.5, y + 0.5));
        p.setPen(QPen(QColor(0, 150, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(6, 10) << QPointF(10, 15) << QPointF(18, 3));
    });
}

QImage ClockGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 10), 8.3, 8.3);
        for (int h = 0; h < 12; h += 3) {
            p.save();
            p.translate(10, 10);
            p.rotate(h * 30);
            p.drawLine(QPointF(0, -7.5), QPointF(0, -6));
            p.restore();
        }
        p.setPen(QPen(kNavy, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(10, 4.5));
        p.drawLine(QPointF(10, 10), QPointF(14, 12));
        p.setPen(QPen(QColor(200, 0, 0), 1));
        p.drawLine(QPointF(10, 10), QPointF(6, 15));
    });
}

QImage PrintGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 1.5, 9, 7));
        p.setBrush(QColor(180, 180, 190));
        p.drawRoundedRect(QRectF(1.5, 7.5, 17, 8), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 12.5, 9, 6));
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(7, 15), QPointF(13, 15));
        p.drawLine(QPointF(7, 17), QPointF(11, 17));
        p.fillRect(QRectF(15, 9.5, 2, 1.5), QColor(0, 170, 0));
    });
}

QImage DictGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(QColor(80, 0, 0), 1));
        p.setBrush(QColor(240, 235, 220));
        p.drawRect(QRectF(4.5, 3.5, 13, 15));
        p.setBrush(QColor(170, 20, 20));
        p.drawRect(QRectF(2.5, 1.5, 13, 15));
        p.fillRect(QRectF(3, 2, 2, 14), QColor(120, 10, 10));
        p.setPen(QColor(255, 215, 0));
        p.setFont(Font("Liberation Serif", 9, true));
        p.drawText(QRectF(4, 3, 11, 11), Qt::AlignCenter, QStringLiteral("Aa"));
    });
}

QImage ExitGlyph() {
    return Glyph([](QPainter &p) {
        p.setPen(QPen(QColor(90, 50, 10), 1));
        p.setBrush(QColor(170, 110, 50));
        p.drawRect(QRectF(2.5, 1.5, 9, 17));
        p.setBrush(QColor(255, 215, 0));
        p.drawEllipse(QPointF(9.3, 10), 1, 1);
        p.setPen(QPen(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(11, 10), QPointF(18.5, 10));
        p.drawPolyline(QPolygonF() << QPointF(15.5, 6.5) << QPointF(19, 10) << QPointF(15.5, 13.5));
    });
}

QImage MenuPicture(const std::function<void(QPainter &)> &draw) {
    QImage image = Canvas(16, 16);
    Draw(image, draw);
    return image;
}

QImage RecentPicture() {
    return MenuPicture([](QPainter &p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(6.2, 2.5), QPointF(6.2, 13.5));
        p.drawLine(QPointF(9.8, 2.5), QPointF(9.8, 13.5));
        p.drawLine(QPointF(2.5, 6.2), QPointF(13.5, 6.2));
        p.drawLine(QPointF(2.5, 9.8), QPointF(13.5, 9.8));
        p.fillRect(QRectF(6.7, 6.7, 2.6, 2.6), Qt::black);
        p.fillRect(QRectF(10.3, 10.3, 2.7, 2.7), Qt::black);
    });
}

// The mouse with the button that selects the Across word marked.
QImage MousePicture(bool leftAcross) {
    return MenuPicture([leftAcross](QPainter &p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 4, 4);
        p.drawLine(QPointF(3.5, 6.5), QPointF(12.5, 6.5));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 6.5));
        const QRectF button = leftAcross ? QRectF(4.3, 2.3, 3.4, 3.9) : QRectF(8.3, 2.3, 3.4, 3.9);
        p.fillRect(button, QColor(200, 0, 0));
        p.setPen(QPen(kNavy, 1.3));
        p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        p.drawLine(QPointF(9.5, 9), QPointF(11, 10.5));
        p.drawLine(QPointF(9.5, 12), QPointF(11, 10.5));
    });
}

QImage PencilCursor() {
    QImage image = Canvas(32, 32);
    Draw(image, [](QPainter &p) {
        p.translate(2, 29);
        p.rotate(-45);
        // Drawn along the x axis with the tip at the origin.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(240, 200, 150));
        QPolygonF wood;
        wood << QPointF(0, 0) << QPointF(8, -3.5) << QPointF(8, 3.5);
        p.drawPolygon(wood);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF() << QPointF(0, 0) << QPointF(3, -1.3) << QPointF(3, 1.3));
        p.setBrush(QColor(250, 200, 0));
        p.drawRect(QRectF(8, -3.5, 22, 7));
        p.setBrush(QColor(230, 120, 140));
        p.drawRect(QRectF(30, -3.5, 5, 7));
    });
    image.setText(QStringLiteral("HotSpot"), QStringLiteral("2,29"));
    return image;
}

QImage HandCursor() {
    QImage image = Canvas(32, 32);
    Draw(image, [](QPainter &p) {
        QPainterPath hand;
        hand.moveTo(9, 2);
        hand.cubicTo(11, 0.5, 13, 2, 13, 3);
        hand.lineTo(13, 12);
        hand.cubicTo(14, 10.5, 17, 11, 17, 13);
        hand.cubicTo(18, 11.5, 21, 12, 21, 14);
        hand.cubicTo(22, 12.5, 25, 13, 25, 15);
        hand.lineTo(25, 22);
        hand.cubicTo(25, 26, 23, 29, 21, 30);
        hand.lineTo(12, 30);
        hand.cubicTo(10, 28, 5, 22, 3, 18);
        hand.cubicTo(2, 16, 4, 14.5, 6, 16);
        hand.lineTo(9, 19);
        hand.lineTo(9, 3);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        p.drawLine(QPointF(13, 12), QPointF(13, 18));
        p.drawLine(QPointF(17, 13), QPointF(17, 18));
        p.drawLine(QPointF(21, 14), QPointF(21, 18));
    });
    image.setText(QStringLiteral("HotSpot"), QStringLiteral("11,1"));
    return image;
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: xwd_make_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const struct {
        const char *name;
        QImage image;
    } pictures[] = {
        {"logo", Logo()},
        {"open", OpenGlyph()},
        {"save", SaveGlyph()},
        {"letter", LetterGlyph()},
        {"word", WordGlyph()},
        {"cheat", CheatGlyph()},
        {"score", ScoreGlyph()},
        {"clock", ClockGlyph()},
        {"print", PrintGlyph()},
        {"dict", DictGlyph()},
        {"exit", ExitGlyph()},
        {"recent", RecentPicture()},
        {"mouse1", MousePicture(true)},
        {"mouse2", MousePicture(false)},
        {"pencil", PencilCursor()},
        {"handpnt", HandCursor()},
        {"scorecard", ScoreCardPicture()},
        {"clockface", ClockFacePicture()},
        {"pause", PauseGlyph()},
    };
    bool ok = true;
    for (const auto &pic : pictures)
        ok = Save(folder, QString::fromLatin1(pic.name), pic.image) && ok;
    ok = SaveLayoutPictures(folder) && ok;
    ok = SaveAboutPictures(folder) && ok;
    return ok ? 0 : 1;
}
