#include "platform/TCanvas.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xwd {

QFont TFont::ToQFont(const QPaintDevice *device) const {
    QFont f(Name);
    ApplyFontStyleBits(f, StyleBits);
    f.setStyleStrategy(Quality == fqAntialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    const int dpi = device ? device->logicalDpiY() : 96;
    if (Height < 0) {
        f.setPixelSize(-Height);
    } else if (Height > 0) {
        // A cell height: find the character height whose ascent + descent is it.
        f.setPixelSize(Height);
        const int cell = QFontMetrics(f, device).height();
        if (cell > 0 && cell != Height)
            f.setPixelSize(std::max(1, int(std::lround(double(Height) * Height / cell))));
    } else {
        f.setPixelSize(std::max(1, int(std::lround(Size * dpi / 72.0))));
    }
    return f;
}

TFont TFontFromQFont(const QFont &f, TColor color) {
    TFont t;
    t.Name = f.family();
    if (f.pixelSize() > 0) {
        t.Height = -f.pixelSize();
    } else {
        t.Height = 0;
        t.Size = int(std::lround(f.pointSizeF()));
    }
    t.StyleBits = FontStyleBits(f);
    t.Color = color;
    t.Quality = (f.styleStrategy() & QFont::PreferAntialias) ? fqAntialiased : fqDefault;
    return t;
}

TCanvas::TCanvas(QPainter *painter) : painter_(painter) {}

TCanvas::TCanvas(QPaintDevice *device) : own_(std::make_unique<QPainter>(device)) {
    painter_ = own_.get();
}

TCanvas::~TCanvas() = default;

QPaintDevice *TCanvas::Device() const { return painter_ ? painter_->device() : nullptr; }

bool TCanvas::IsActive() const { return painter_ && painter_->isActive(); }

bool TCanvas::IsPaletteDevice() const {
    const QPaintDevice *d = Device();
    return d && d->depth() <= 8;
}

void TCanvas::applyFont() const {
    constexpr size_t kFonts = 4;
    if (!current_ || !Font.SameFace(current_->Key)) {
        current_ = nullptr;
        for (TFontEntry &e : fonts_)
            if (Font.SameFace(e.Key))
                current_ = &e;
        if (!current_) {
            QFont f = Font.ToQFont(Device());
            TFontEntry entry{Font, f, QFontMetrics(f, Device()), 0, 0, {}, {}};
            entry.CharWidth.fill(-1);
            entry.Ascent = entry.Metrics.ascent();
            entry.Height = entry.Metrics.height();
            if (fonts_.size() < kFonts) {
                if (fonts_.capacity() < kFonts)
                    fonts_.reserve(kFonts); // entries never move afterwards
                fonts_.push_back(std::move(entry));
                current_ = &fonts_.back();
            } else {
                current_ = &fonts_[nextVictim_];
                *current_ = std::move(entry);
                appliedEntry_ = nullptr;
                nextVictim_ = (nextVictim_ + 1) % kFonts;
            }
        }
        metrics_ = &current_->Metrics;
    }
    if (IsActive() && (appliedEntry_ != current_ || !painter_->font().isCopyOf(applied_))) {
        painter_->setFont(current_->Font);
        applied_ = painter_->font();
        appliedEntry_ = current_;
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!IsActive())
        return;
    if (Brush.Style == TBrush::bsSolid && x2 > x1 && y2 > y1)
        painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(Brush.Color));
    if (Pen.Style == TPen::psClear || x2 <= x1 || y2 <= y1)
        return;
    const QColor c = ToQColor(Pen.Color);
    const int w = std::max(1, Pen.Width), o = w / 2;
    const int across = x2 - 1 - x1 + w, down = y2 - 1 - y1 + w;
    painter_->fillRect(QRect(x1 - o, y1 - o, across, w), c);
    painter_->fillRect(QRect(x1 - o, y2 - 1 - o, across, w), c);
    painter_->fillRect(QRect(x1 - o, y1 - o, w, down), c);
    painter_->fillRect(QRect(x2 - 1 - o, y1 - o, w, down), c);
}

void TCanvas::FillRect(const TRect &r) {
    if (!IsActive() || Brush.Style == TBrush::bsClear || r.Width() <= 0 || r.Height() <= 0)
        return;
    painter_->fillRect(r.ToQRect(), ToQColor(Brush.Color));
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::penSquare(int x, int y, const QColor &c) {
    const int w = std::max(1, Pen.Width), o = w / 2;
    painter_->fillRect(QRect(x - o, y - o, w, w), c);
}

// Every point from (x0, y0) up to, not including, (x1, y1).
void TCanvas::fillLine(int x0, int y0, int x1, int y1, const QColor &c) {
    const int w = std::max(1, Pen.Width), o = w / 2;
    if (y0 == y1 && x0 != x1) {
        const int a = x1 > x0 ? x0 : x1 + 1, b = x1 > x0 ? x1 - 1 : x0;
        painter_->fillRect(QRect(a - o, y0 - o, b - a + w, w), c);
        return;
    }
    if (x0 == x1 && y0 != y1) {
        const int a = y1 > y0 ? y0 : y1 + 1, b = y1 > y0 ? y1 - 1 : y0;
        painter_->fillRect(QRect(x0 - o, a - o, w, b - a + w), c);
        return;
    }
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy, x = x0, y = y0;
    while (x != x1 || y != y1) {
        penSquare(x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TCanvas::LineTo(int x, int y) {
    if (IsActive() && Pen.Style == TPen::psSolid)
        fillLine(penPos_.x(), penPos_.y(), x, y, ToQColor(Pen.Color));
    penPos_ = QPoint(x, y);
}

void TCanvas::Polygon(const std::vector<QPoint> &points) {
    if (!IsActive() || points.empty())
        return;
    if (Brush.Style == TBrush::bsSolid) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(points.begin(), points.end()))));
        path.closeSubpath();
        painter_->fillPath(path, ToQColor(Brush.Color));
    }
    if (Pen.Style == TPen::psSolid) {
        const QColor c = ToQColor(Pen.Color);
        for (size_t i = 0; i < points.size(); ++i) {
            const QPoint &a = points[i], &b = points[(i + 1) % points.size()];
            if (a == b)
                penSquare(a.x(), a.y(), c);
            else
                fillLine(a.x(), a.y(), b.x(), b.y(), c);
        }
    }
}

void TCanvas::Draw(int x, int y, const QImage &image) {
    const QSize size = image.deviceIndependentSize().toSize();
    CopyRect({x, y, x + size.width(), y + size.height()}, image,
             {0, 0, size.width(), size.height()});
}

void TCanvas::CopyRect(const TRect &dest, const QImage &source, const TRect &s) {
    if (!IsActive() || source.isNull())
        return;
    const QPainter::CompositionMode old = painter_->compositionMode();
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    const bool rasterOps =
        painter_->paintEngine() && painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (rasterOps && CopyMode == cmSrcAnd)
        mode = QPainter::RasterOp_SourceAndDestination;
    else if (rasterOps && CopyMode == cmSrcPaint)
        mode = QPainter::RasterOp_SourceOrDestination;
    if (mode != old)
        painter_->setCompositionMode(mode);
    // s is in the image's own coordinates, which a high-resolution image scales.
    const qreal dpr = source.devicePixelRatio();
    const QRectF from(s.Left * dpr, s.Top * dpr, s.Width() * dpr, s.Height() * dpr);
    painter_->drawImage(QPointF(dest.Left, dest.Top), source, from);
    if (mode != old)
        painter_->setCompositionMode(old);
}

void TCanvas::SaveClip() {
    if (!IsActive())
        return;
    clipEnabledStack_.push_back(painter_->hasClipping());
    clipStack_.push_back(painter_->hasClipping() ? painter_->clipRegion() : QRegion());
}

void TCanvas::RestoreClip() {
    if (!IsActive() || clipStack_.empty())
        return;
    const bool enabled = clipEnabledStack_.back();
    if (enabled)
        painter_->setClipRegion(clipStack_.back());
    else
        painter_->setClipping(false);
    clipStack_.pop_back();
    clipEnabledStack_.pop_back();
}

void TCanvas::IntersectClip(const QRegion &region) {
    if (IsActive())
        painter_->setClipRegion(region, Qt::IntersectClip);
}

void TCanvas::IntersectClipRect(const TRect &r) {
    if (IsActive())
        painter_->setClipRect(r.ToQRect(), Qt::IntersectClip);
}

void TCanvas::FillRegion(const QRegion &region) {
    if (!IsActive())
        return;
    const QColor c = ToQColor(Brush.Color);
    for (const QRect &r : region)
        painter_->fillRect(r, c);
}

} // namespace xwd
