#pragma once
// System metrics as the program asks for them, taken from the style and the
// screen. MDI children draw their title bar through TSmallCaptionStyle, whose
// title bar is 16 pixels high (a 4-pixel frame), so the small caption is 16.
#include <QProxyStyle>

int SmallCaptionHeight();     // the MDI children's caption height: 16
int MenuBarHeight();          // a menu bar's height in the application style
int VerticalScrollBarWidth(); // a vertical scroll bar's width in the application style
int FullScreenClientHeight(); // client height of a maximised window on the primary screen
// The unit the grid's letter sizes scale by: the height a maximised window
// leaves below its menu bar, divided by 23 (the largest grid) rounding down;
// at least 1.
int ComputeScreenUnit();

// The style of the MDI children: a 16-pixel title bar, everything else from
// the application style.
class TSmallCaptionStyle : public QProxyStyle {
public:
    TSmallCaptionStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
// The one shared instance (owned by the application).
TSmallCaptionStyle *SmallCaptionStyle();

// The face of the program's dialogs and small windows: a silver background,
// painted by the widget itself.
void SetSilverFace(QWidget *widget);

// Physical memory in bytes (0 when unknown).
quint64 PhysicalMemoryBytes();
// Tests make PhysicalMemoryBytes give this figure (0: the machine's own again).
void SetPhysicalMemoryBytesForTest(quint64 bytes);
