#pragma once
// The 4 by 4 chooser of the standard colours (StandardColors, by rows): it
// reports the mouse button released over a cell. From the keyboard the arrows
// move a marked cell, and Space or Enter reports it as the left button would,
// with Shift as the right button.
#include <QWidget>

namespace xwd {

class ColorGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 24; // pixels; the chooser is 4 cells square

    explicit ColorGrid(QWidget *parent = nullptr);

    // The cell under (x, y) in the chooser's own pixels, or -1 outside it.
    static int CellAt(int x, int y);

signals:
    // A button released over a cell (0 to 15), or Space or Enter on the marked one.
    void Picked(Qt::MouseButton button, int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    static QRect CellRect(int cell);
    void DescribeMarkedCell();
    int marked_ = 0; // the cell the keyboard marks
};

} // namespace xwd
