/*
 * Paints sixteen colour cells in four rows of four and turns mouse releases and key presses into
 * one signal that carries a button and a cell index. Cells are numbered by rows, so the hit test,
 * the painting and the arrow keys all convert with division and remainder by 4. The keyboard's
 * cell lives in marked_, which a mouse pick leaves alone.
 */
#include "prefs/ColorGrid.h"

#include "prefs/StandardColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace xwd {

ColorGrid::ColorGrid(QWidget *parent) : QWidget(parent) {
    // Tab reaches it; a click chooses without marking a cell.
    setFocusPolicy(Qt::TabFocus);
    DescribeMarkedCell();
}

int ColorGrid::CellAt(int x, int y) {
    // Tested before the division, which truncates towards zero: x = -5 would otherwise count as
    // column 0.
    if (x < 0 || y < 0 || x >= 4 * kCellSize || y >= 4 * kCellSize)
        return -1;
    // With 24-pixel cells, (50, 30) is row 1, column 2, so cell 6.
    return (y / kCellSize) * 4 + x / kCellSize;
}

QRect ColorGrid::CellRect(int cell) {
    return QRect((cell % 4) * kCellSize, (cell / 4) * kCellSize, kCellSize, kCellSize);
}

void ColorGrid::paintEvent(QPaintEvent *) {
    QPainter p(this);
    for (int cell = 0; cell < 16; ++cell) {
        const QRect r = CellRect(cell);
        p.fillRect(r, ToQColor(StandardColors[size_t(cell)]));
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The frame covers pixels 2 to 21 of the cell's 24, clear of the bevel lines.
        p.drawRect(CellRect(marked_).adjusted(2, 2, -3, -3));
    }
}

void ColorGrid::mouseReleaseEvent(QMouseEvent *event) {
    const int cell = CellAt(int(event->position().x()), int(event->position().y()));
    if (cell >= 0)
        emit Picked(event->button(), cell);
}

void ColorGrid::keyPressEvent(QKeyEvent *event) {
    const int col = marked_ % 4, row = marked_ / 4;
    switch (event->key()) {
    // The clamps stop the mark at the edges: Right on cell 7 stays on 7 and does not wrap to 8.
    case Qt::Key_Left: marked_ = row * 4 + std::max(col - 1, 0); break;
    case Qt::Key_Right: marked_ = row * 4 + std::min(col + 1, 3); break;
    case Qt::Key_Up: marked_ = std::max(row - 1, 0) * 4 + col; break;
    case Qt::Key_Down: marked_ = std::min(row + 1, 3) * 4 + col; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Picked(event->modifiers() & Qt::ShiftModifier ? Qt::RightButton : Qt::LeftButton,
                    marked_);
        // The mark has not moved, so there is nothing to describe or repaint.
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    DescribeMarkedCell();
    update();
}

void ColorGrid::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void ColorGrid::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

// The marked cell's colour and the keys, for a screen reader.
void ColorGrid::DescribeMarkedCell() {
    setAccessibleDescription(
        QStringLiteral("%1. Space sets the letter square color, Shift+Space the filled "
                       "square color")
            .arg(QLatin1String(StandardColorNames[size_t(marked_)])));
}

} // namespace xwd
