// Icons whose pictures are decoded when first drawn: they draw what an icon
// given the same files draws.
#include "platform/LazyIcon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xwd;

namespace {

// A picture of size pixels with a pattern of its own, so that drawing from
// the wrong file or scaling another shows.
QString WritePicture(const QTemporaryDir &dir, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor::fromHsv((size * 37) % 360, 255, 200));
    for (int i = 0; i < size; i += 3)
        p.drawLine(0, i, size - 1 - i, size - 1);
    p.fillRect(0, 0, size / 2, size / 4, QColor(size * 3 % 256, 40, 90, 180));
    p.end();
    const QString path = dir.filePath(QStringLiteral("icon-%1.png").arg(size));
    EXPECT_TRUE(image.save(path));
    return path;
}

TEST(LazyIcon, SeveralSizesDrawAsAnIconGivenEveryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<int> sizes = {16, 22, 32, 48, 64};
    QList<QString> paths;
    QIcon whole;
    for (int size : sizes) {
        paths.append(WritePicture(dir, size));
        whole.addFile(paths.last(), QSize(size, size));
    }
    const QIcon lazy = LazyIcon(paths, sizes);
    EXPECT_EQ(lazy.availableSizes(), whole.availableSizes());
    // Exact sizes, sizes between, below the smallest and above the largest.
    for (int asked : {8, 16, 20, 22, 23, 32, 40, 64, 100}) {
        SCOPED_TRACE(asked);
        const QSize size(asked, asked);
        EXPECT_EQ(lazy.actualSize(size), whole.actualSize(size));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
            EXPECT_EQ(lazy.pixmap(size, mode).toImage(), whole.pixmap(size, mode).toImage())
                << "mode " << int(mode);
        QImage drawnLazy(asked + 4, asked + 4, QImage::Format_ARGB32_Premultiplied);
        QImage drawnWhole = drawnLazy;
        drawnLazy.fill(Qt::white);
        drawnWhole.fill(Qt::white);
        {
            QPainter a(&drawnLazy), b(&drawnWhole);
            lazy.paint(&a, QRect(2, 2, asked, asked));
            whole.paint(&b, QRect(2, 2, asked, asked));
        }
        EXPECT_EQ(drawnLazy, drawnWhole);
    }
}

} // namespace
