#include "prefs/PaintBox.h"

#include "platform/ErrorBox.h"

#include <QPainter>

namespace xwd {

PaintBox::PaintBox(QWidget *parent, PaintFn paint) : QWidget(parent), paint_(std::move(paint)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Drawn into an image first and then shown, as the grid window draws its
// squares: the preview's letters look exactly like the grid's.
void PaintBox::paintEvent(QPaintEvent *) {
    const qreal dpr = devicePixelRatioF();
    if (image_.size() != size() * dpr || image_.devicePixelRatio() != dpr) {
        image_ = QImage((size() * dpr).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
    }
    image_.fill(Qt::white);
    {
        TCanvas canvas(static_cast<QPaintDevice *>(&image_));
        RunCommand([&] { paint_(canvas, width(), height()); });
    }
    QPainter(this).drawImage(0, 0, image_);
}

} // namespace xwd
