// Text on the canvas: measuring, laying out and drawing strings, and the
// formatted drawing of labels (alignment, word breaks, tabs and prefixes).
#include "platform/TCanvas.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace xwd {

namespace {

// Single characters (the grid's letters) take the shaper's short path.
int Advance(const QFontMetrics &fm, const QString &text) {
    return text.size() == 1 ? fm.horizontalAdvance(text[0]) : fm.horizontalAdvance(text);
}

} // namespace

void TCanvas::applyTextPen() const {
    const QColor c = ToQColor(Font.Color);
    const QPen &p = painter_->pen();
    if (p.style() != Qt::SolidLine || p.color() != c || p.widthF() != 1.0)
        painter_->setPen(c);
}

QSize TCanvas::TextExtent(const QString &text) const {
    applyFont();
    if (text.size() == 1 && text[0].unicode() < current_->CharWidth.size()) {
        int &w = current_->CharWidth[text[0].unicode()];
        if (w < 0)
            w = metrics_->horizontalAdvance(text[0]);
        return QSize(w, current_->Height);
    }
    return QSize(Advance(*metrics_, text), metrics_->height());
}

int TCanvas::FontHeight() const {
    applyFont();
    return metrics_->height();
}

int TCanvas::FontAscent() const {
    applyFont();
    return metrics_->ascent();
}

void TCanvas::TextOut(int x, int y, const QString &text) { ExtTextOut(x, y, nullptr, text); }

struct TMeasuredText::TLaidOut {
    TLaidOut(const QString &text, const QFont &font, const QPaintDevice *device)
        : Layout(text, font, device) {}
    QTextLayout Layout; // one line
    qreal Ascent = 0;   // of that line
    int Width = 0;
};

TMeasuredText TCanvas::MeasureText(const QString &text) const {
    TMeasuredText measured;
    measured.text_ = text;
    measured.font_ = Font;
    measured.width_ = TextWidth(text);
    return measured;
}

TMeasuredText TCanvas::TextToDraw(const QString &text) const {
    TMeasuredText toDraw;
    toDraw.text_ = text;
    toDraw.font_ = Font;
    return toDraw;
}

TMeasuredText TCanvas::LayOutText(const QString &text) const {
    TMeasuredText laid = TextToDraw(text);
    applyFont();
    if (drawnAsString(laid)) {
        laid.width_ = TextWidth(text);
    } else {
        layOut(laid);
        laid.width_ = laid.laid_->Width;
    }
    return laid;
}

// A laid-out text draws underlines and strike-outs its own way, and a string
// stops at a string terminator: those are drawn as strings, as are single
// characters (their drawing lays nothing out) and texts drawn turned,
// aligned otherwise or in another face.
bool TCanvas::drawnAsString(const TMeasuredText &text) const {
    const QFont &font = current_->Font;
    return text.text_.size() < 2 || font.underline() || font.strikeOut() ||
           text.text_.contains(QChar(0x9c)) || !text.font_ || !Font.SameFace(*text.font_) ||
           Font.Escapement != 0 || TextAlign != (TA_LEFT | TA_TOP);
}

void TCanvas::layOut(const TMeasuredText &text) const {
    auto laid = std::make_shared<TMeasuredText::TLaidOut>(text.text_, current_->Font, Device());
    QTextLayout &layout = laid->Layout;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    laid->Ascent = line.ascent();
    // The line's advance is the text's width as the font's metrics give it.
    laid->Width = qRound(line.horizontalAdvance());
    text.laid_ = std::move(laid);
}

void TCanvas::TextOut(int x, int y, const TMeasuredText &text) {
    if (!IsActive())
        return;
    applyFont();
    if (drawnAsString(text)) {
        TextOut(x, y, text.text_);
        return;
    }
    if (!text.laid_)
        layOut(text);
    if (BkMode == OPAQUE)
        painter_->fillRect(
            QRect(x, y, text.width_ >= 0 ? text.width_ : text.laid_->Width, current_->Height),
            ToQColor(Brush.Color));
    applyTextPen();
    // The glyphs where drawing the string puts them: its baseline at the
    // font's ascent below y.
    text.laid_->Layout.draw(painter_, QPointF(x, y + current_->Ascent - text.laid_->Ascent));
}

// The text's cell with its top-left at (x, y), unrotated.
void TCanvas::drawTextCell(int x, int y, const QString &text, int underlineAt) {
    if (BkMode == OPAQUE)
        painter_->fillRect(QRect(x, y, Advance(*metrics_, text), metrics_->height()),
                           ToQColor(Brush.Color));
    applyTextPen();
    const QFont &font = current_->Font;
    if (text.size() <= 8 && !font.underline() && !font.strikeOut()) {
        // Grid letters and numbers: laid out once per font, drawn from the
        // layout. Not underlined or struck-out ones: on a widget a laid-out
        // text draws those lines beside its letters, not under them.
        auto it = current_->Laid.find(text);
        if (it == current_->Laid.end()) {
            if (current_->Laid.size() >= 512)
                current_->Laid.clear();
            QStaticText laid(text);
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), current_->Font);
            it = current_->Laid.insert(text, laid);
        }
        painter_->drawStaticText(QPoint(x, y), *it);
    } else {
        painter_->drawText(QPoint(x, y + current_->Ascent), text);
    }
    if (underlineAt >= 0 && underlineAt < text.size()) {
        const int ux = x + metrics_->horizontalAdvance(text.left(underlineAt));
        const int uw = metrics_->horizontalAdvance(text[underlineAt]);
        const int uy = std::min(y + metrics_->ascent() + 1, y + metrics_->height() - 1);
        painter_->fillRect(QRect(ux, uy, uw, 1), ToQColor(Font.Color));
    }
}

void TCanvas::ExtTextOut(int x, int y, const TRect *clip, const QString &text) {
    if (!IsActive())
        return;
    applyFont();
    int dx = 0, dy = 0;
    const unsigned h = TextAlign & 6u, v = TextAlign & 24u;
    if (h == TA_CENTER)
        dx = -(Advance(*metrics_, text) / 2);
    else if (h == TA_RIGHT)
        dx = -Advance(*metrics_, text);
    if (v == TA_BASELINE)
        dy = -metrics_->ascent();
    else if (v == TA_BOTTOM)
        dy = -metrics_->height();
    if (!clip && Font.Escapement == 0) {
        drawTextCell(x + dx, y + dy, text, -1);
        return;
    }
    painter_->save();
    if (clip)
        painter_->setClipRect(clip->ToQRect(), Qt::IntersectClip);
    if (Font.Escapement != 0) {
        painter_->translate(x, y);
        painter_->rotate(-Font.Escapement / 10.0);
        drawTextCell(dx, dy, text, -1);
    } else {
        drawTextCell(x + dx, y + dy, text, -1);
    }
    painter_->restore();
}

namespace {

struct TTextLine {
    int Start = 0; // in the prepared text
    int Length = 0;
    int Width = 0;
};

// Width of a piece of text with tabs at every 8 average character widths.
int PieceWidth(const QFontMetrics &fm, QStringView s, bool expandTabs) {
    if (!expandTabs || !s.contains(u'\t'))
        return fm.horizontalAdvance(s.toString());
    const int tab = std::max(1, 8 * fm.averageCharWidth());
    int x = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == u'\t') {
            x += fm.horizontalAdvance(s.sliced(from, i - from).toString());
            if (i < s.size())
                x = (x / tab + 1) * tab;
            from = i + 1;
        }
    }
    return x;
}

} // namespace

int TCanvas::DrawText(const QString &text, TRect &rect, unsigned flags) {
    // Empty text is no line: it needs no font (an empty label loads none).
    if (!text.isEmpty())
        applyFont();
    return drawTextImpl(text, rect, flags);
}

int TCanvas::drawTextImpl(const QString &source, TRect &rect, unsigned flags) {
    const bool expandTabs = flags & DT_EXPANDTABS;
    // Accelerator prefixes: "&&" is "&", "&x" underlines x (the last one wins).
    QString text;
    int underline = -1;
    if (flags & DT_NOPREFIX) {
        text = source;
    } else {
        text.reserve(source.size());
        for (qsizetype i = 0; i < source.size(); ++i) {
            if (source[i] == u'&' && i + 1 < source.size()) {
                ++i;
                if (source[i] != u'&')
                    underline = int(text.size());
            } else if (source[i] == u'&') {
                continue;
            }
            text.append(source[i]);
        }
    }
    const int n = int(text.size());
    std::vector<TTextLine> lines;
    auto width = [&](int start, int len) {
        return PieceWidth(*metrics_, QStringView(text).sliced(start, len), expandTabs);
    };
    auto addLine = [&](int start, int end) {
        // The blanks at a word break are not drawn.
        int e = end;
        while (e > start && (flags & DT_WORDBREAK) && text[e - 1] == u' ')
            --e;
        lines.push_back({start, e - start, width(start, e - start)});
    };
    auto isBreak = [&](int i) { return text[i] == u'\r' || text[i] == u'\n'; };
    if (flags & DT_SINGLELINE) {
        if (n > 0)
            lines.push_back({0, n, width(0, n)});
    } else {
        int p = 0;
        while (p < n) {
            int end = p;
            while (end < n && !isBreak(end))
                ++end;
            if (!(flags & DT_WORDBREAK)) {
                addLine(p, end);
            } else {
                const int limit = rect.Width();
                int s = p;
                do {
                    // Take words while the line without its trailing blanks fits.
                    int lineEnd = -1, i = s;
                    while (i < end) {
                        int j = i;
                        while (j < end && text[j] == u' ')
                            ++j;
                        while (j < end && text[j] != u' ')
                            ++j;
                        if (lineEnd >= 0 && width(s, j - s) > limit)
                            break;
                        lineEnd = j;
                        i = j;
                        if (width(s, j - s) > limit)
                            break; // a first word wider than the line stays whole
                    }
                    if (lineEnd < 0)
                        lineEnd = end;
                    addLine(s, lineEnd);
                    s = lineEnd;
                    while (s < end && text[s] == u' ')
                        ++s;
                } while (s < end);
            }
            p = end;
            if (p < n && text[p] == u'\r')
                ++p;
            if (p < n && text[p] == u'\n')
                ++p;
        }
    }
    const int lineHeight = lines.empty() ? 0 : metrics_->height();
    const int total = int(lines.size()) * lineHeight;
    int widest = 0;
    for (const TTextLine &l : lines)
        widest = std::max(widest, l.Width);
    if (flags & DT_CALCRECT) {
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + total;
        return total;
    }
    int y = rect.Top;
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            y = rect.Top + (rect.Height() - total) / 2;
        else if (flags & DT_BOTTOM)
            y = rect.Bottom - total;
    }
    const int result = y - rect.Top + total;
    if (!IsActive() || lines.empty())
        return result;
    painter_->save();
    if (!(flags & DT_NOCLIP))
        painter_->setClipRect(rect.ToQRect(), Qt::IntersectClip);
    for (size_t k = 0; k < lines.size(); ++k) {
        const TTextLine &l = lines[k];
        const int lineY = y + int(k) * lineHeight;
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = (rect.Left + rect.Right - l.Width) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - l.Width;
        const QString piece = text.mid(l.Start, l.Length);
        const int u =
            underline >= l.Start && underline < l.Start + l.Length ? underline - l.Start : -1;
        int ox = x, oy = lineY;
        if (Font.Escapement != 0) {
            // A rotated line turns about its own top-left corner.
            painter_->save();
            painter_->translate(x, lineY);
            painter_->rotate(-Font.Escapement / 10.0);
            ox = oy = 0;
        }
        if (expandTabs && piece.contains(u'\t')) {
            const QFontMetrics &fm = *metrics_;
            const int tab = std::max(1, 8 * fm.averageCharWidth());
            int cx = 0;
            qsizetype from = 0;
            for (qsizetype i = 0; i <= piece.size(); ++i) {
                if (i == piece.size() || piece[i] == u'\t') {
                    const QString seg = piece.mid(from, i - from);
                    const int su = u >= from && u < i ? int(u - from) : -1;
                    drawTextCell(ox + cx, oy, seg, su);
                    cx += fm.horizontalAdvance(seg);
                    if (i < piece.size())
                        cx = (cx / tab + 1) * tab;
                    from = i + 1;
                }
            }
        } else {
            drawTextCell(ox, oy, piece, u);
        }
        if (Font.Escapement != 0)
            painter_->restore();
    }
    painter_->restore();
    return result;
}

} // namespace xwd
