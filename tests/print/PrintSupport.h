#pragma once
// A print surface that records what is drawn on it: text with its cell's
// top-left, font and page, and filled rectangles with their colour. Every
// drawing of the canvas reaches the device as one of those two.
#include <QColor>
#include <QPaintDevice>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace xwd {
struct PrintLayout;
struct PuzzleRecord;
} // namespace xwd

using namespace xwd;

namespace printtest {

struct TText {
    int Page = 1;
    int X = 0;     // left of the cell
    int Top = 0;   // top of the cell
    int Right = 0; // X + advance of the text
    QString Text;
    QString Family; // the family asked for
    int PixelSize = 0;
    bool Bold = false;
};

struct TFill {
    int Page = 1;
    QRect Rect;
    QColor Color;
};

class TRecordingDevice : public QPaintDevice {
public:
    TRecordingDevice(int width, int height, int dpi);
    ~TRecordingDevice() override;
    QPaintEngine *paintEngine() const override;
    void NewPage() { ++page_; }

    std::vector<TText> Texts;
    std::vector<TFill> Fills;
    int Pages() const { return page_; }

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    friend class TRecordingEngine;
    int width_, height_, dpi_, page_ = 1;
    std::unique_ptr<QPaintEngine> engine_;
};

// A page like the printer's A4 at 600 dots per inch, 4800 units wide.
inline constexpr int kPageWidth = 4800, kPageHeight = 6851, kDpi = 600;

// Draws rec's printout on a recording device of that page.
struct TPrinted {
    std::unique_ptr<TRecordingDevice> Device;
    std::unique_ptr<PrintLayout> Layout;
    const std::vector<TText> &Texts() const { return Device->Texts; }
    // The texts whose text is t.
    std::vector<TText> Find(const QString &t) const;
};
TPrinted Print(const PuzzleRecord &rec, int pageLength = 0, int width = kPageWidth,
               int height = kPageHeight, int dpi = kDpi, const QString &title = "SUNDAY7",
               const QString &author = "Wordlatch");

// An n by n grid with a block wherever x and y are both multiples of 3, "#" a block.
std::vector<std::string> Lattice(int n);

} // namespace printtest
