#include "LayoutPictures.h"

#include <QFont>
#include <QPainter>
#include <cstdio>

namespace {

// The 16 colours of the pictures.
const QVector<QRgb> kPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

const QColor kBlack(0, 0, 0), kNavy(0, 0, 128), kTeal(0, 128, 128), kSilver(192, 192, 192),
    kGray(128, 128, 128), kWhite(255, 255, 255), kYellow(255, 255, 0);

// Draws one 1-pixel outline with a 3D look: light top-left, dark bottom-right.
void Bevel(QPainter &p, const QRect &r, const QColor &light, const QColor &dark) {
    p.setPen(light);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(dark);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void Lettering(QPainter &p, const QRect &r, const QString &text, const QColor &ink, int pixels) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
}

// A few squares in the grid panel so that it reads as a crossword.
void GridSquares(QPainter &p, const QRect &panel, const QColor &ink) {
    p.setPen(ink);
    const int s = 8;
    const int left = panel.left() + (panel.width() - 8 * s) / 2, top = panel.top() + 5;
    for (int i = 0; i <= 8; ++i) {
        p.drawLine(left + i * s, top, left + i * s, top + 8 * s);
        p.drawLine(left, top + i * s, left + 8 * s, top + i * s);
    }
    p.setBrush(ink);
    const int blocks[][2] = {{3, 0}, {4, 0}, {3, 1}, {3, 2}, {0, 4}, {7, 4}, {4, 5},
                             {4, 6}, {4, 7}, {3, 7}, {7, 7}, {1, 3}, {6, 3}};
    for (const auto &b : blocks)
        p.fillRect(left + b[0] * s, top + b[1] * s, s, s, ink);
}

// Clue lines in the clue panel.
void ClueLines(QPainter &p, const QRect &panel, const QColor &ink) {
    p.setPen(ink);
    for (int y = panel.top() + 22; y < panel.bottom() - 4; y += 6)
        p.drawLine(panel.left() + 4, y, panel.right() - 4 - (y % 3) * 3, y);
}

QImage Draw(int number) {
    const bool grey = number == 5;
    const int layout = grey ? 1 : number;
    const int w = grey ? 174 : 175, h = 126;
    QImage rgb(w, h, QImage::Format_RGB32);
    rgb.fill(kSilver);
    QPainter p(&rgb);

    // The main window: caption, menu line, toolbar, child area, clue bar.
    const QRect frame(0, 0, w, h);
    if (!grey) {
        p.fillRect(QRect(2, 2, w - 4, 9), kNavy);
        Bevel(p, frame, kWhite, kBlack);
    } else {
        Bevel(p, frame, kWhite, kGray);
        Bevel(p, QRect(3, 3, w - 6, 8), kGray, kWhite);
    }
    const bool barOnBottom = layout == 1 || layout == 3;
    const bool gridLeft = layout == 1 || layout == 2;
    const int areaTop = 24, areaBottom = h - 3;
    const QRect bar =
        barOnBottom ? QRect(3, areaBottom - 6, w - 6, 6) : QRect(3, areaTop, w - 6, 6);
    const QRect area = barOnBottom ? QRect(3, areaTop, w - 6, areaBottom - 6 - areaTop)
                                   : QRect(3, areaTop + 6, w - 6, areaBottom - areaTop - 6);
    // Toolbar: a few small buttons.
    for (int i = 0; i < 8; ++i) {
        const QRect b(5 + i * 9, 14, 7, 7);
        if (grey)
            Bevel(p, b, kWhite, kGray);
        else
            p.fillRect(b, i % 3 == 0 ? kNavy : kGray);
    }
    if (!grey)
        p.fillRect(area, kTeal);
    else
        Bevel(p, area, kGray, kWhite);
    if (grey)
        Bevel(p, bar, kWhite, kGray);
    else
        p.fillRect(bar, kYellow);

    const int gridW = 94, clueW = area.width() - gridW - 12;
    const int panelTop = area.top() + 4, panelH = area.height() - 8;
    const QRect gridPanel(gridLeft ? area.left() + 4 : area.right() - 4 - gridW + 1, panelTop,
                          gridW, panelH);
    const QRect cluePanel(gridLeft ? gridPanel.right() + 5 : area.left() + 4, panelTop, clueW,
                          panelH);
    for (const QRect &panel : {gridPanel, cluePanel}) {
        if (grey) {
            // Embossed: a light line below and right of a dark one.
            Bevel(p, panel.translated(1, 1), kWhite, kWhite);
            Bevel(p, panel, kGray, kGray);
        } else {
            p.fillRect(panel, kWhite);
            p.setPen(kBlack);
            p.setBrush(Qt::NoBrush);
            p.drawRect(panel.adjusted(0, 0, -1, -1));
        }
    }
    GridSquares(p, gridPanel, grey ? kWhite : kSilver);
    const QRect puzzleText(gridPanel.left(), gridPanel.bottom() - 14, gridPanel.width(), 12);
    const QRect cluesText(cluePanel.left(), cluePanel.top() + 3, cluePanel.width(), 14);
    if (grey) {
        Lettering(p, puzzleText.translated(1, 1), QStringLiteral("PUZZLE"), kWhite, 10);
        Lettering(p, cluesText.translated(1, 1), QStringLiteral("CLUES"), kWhite, 10);
    }
    Lettering(p, puzzleText, QStringLiteral("PUZZLE"), grey ? kGray : kNavy, 10);
    Lettering(p, cluesText, QStringLiteral("CLUES"), grey ? kGray : kNavy, 10);
    ClueLines(p, cluePanel, grey ? kWhite : kSilver);
    p.end();
    return rgb.convertToFormat(QImage::Format_Indexed8, kPalette,
                               Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace

QImage LayoutPicture(int number) { return Draw(number); }

bool SaveLayoutPictures(const QString &folder) {
    bool ok = true;
    for (int i = 1; i <= 5; ++i) {
        const QString path = QStringLiteral("%1/screen%2.png").arg(folder).arg(i);
        const QImage image = LayoutPicture(i);
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        } else {
            std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
        }
    }
    return ok;
}
