#pragma once
// A picture compiled into the program as its pixels (tools/embedpicture), for
// pictures shown at start-up: it is used where it lies, nothing is decoded.
#include <QImage>

namespace xwd {

struct EmbeddedPicture {
    int Width;
    int Height;
    const unsigned int *Pixels; // rows of 0xAARRGGBB, as QImage::Format_RGB32
    bool Alpha;                 // ... or as Format_ARGB32_Premultiplied
    // A picture over the pixels themselves (no copy).
    QImage Image() const {
        return QImage(reinterpret_cast<const uchar *>(Pixels), Width, Height, Width * 4,
                      Alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
};

} // namespace xwd
