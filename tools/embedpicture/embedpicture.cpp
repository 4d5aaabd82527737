// embedpicture: turns a picture into C++ source holding its pixels, so that a
// picture shown at start-up is used as it is instead of being decoded.
//
//   xwd_embed_picture PICTURE.png OUT.cpp NAME
//
// OUT.cpp defines `extern const EmbeddedPicture NAME` (EmbeddedPicture.h):
// the width, the height and the rows of 32-bit pixels in the byte order of
// QImage::Format_RGB32 on this machine (Format_ARGB32_Premultiplied for a
// picture with transparency).
#include <QImage>

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::cerr << "usage: xwd_embed_picture PICTURE OUT.cpp NAME\n";
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const bool alpha = source.hasAlphaChannel();
    const QImage image =
        source.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull()) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::trunc);
    out << "// Made by xwd_embed_picture from " << argv[1] << "; do not edit.\n"
        << "#include \"platform/EmbeddedPicture.h\"\n\nnamespace xwd {\nnamespace {\n"
        << "alignas(16) const unsigned int kPixels[] = {\n";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const unsigned int *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            char word[16];
            std::snprintf(word, sizeof word, "0x%08x,", row[x]);
            out << word << (++column % 8 == 0 ? "\n" : "");
        }
    }
    out << "};\n} // namespace\n\nextern const EmbeddedPicture " << argv[3] << " = {"
        << image.width() << ", " << image.height() << ", kPixels, " << (alpha ? "true" : "false")
        << "};\n} // namespace xwd\n";
    if (!out.flush()) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
