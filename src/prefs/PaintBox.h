#pragma once
// A widget that draws itself through a routine of its owner, on a canvas.
#include "platform/TCanvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace xwd {

class PaintBox : public QWidget {
public:
    // paint(canvas, width, height) draws the whole box at every repaint.
    using PaintFn = std::function<void(TCanvas &, int, int)>;
    PaintBox(QWidget *parent, PaintFn paint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintFn paint_;
    QImage image_;
};

} // namespace xwd
