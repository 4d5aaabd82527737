// A grid-sized repaint through TCanvas: 23 x 23 squares, each outlined and
// filled, with a number in a small font and a letter in a large one.
#include "platform/TCanvas.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

using namespace xwd;

static void BM_CanvasGridRepaint(benchmark::State &state) {
    const int square = 30, n = 23;
    QImage image(n * square + 1, n * square + 1, QImage::Format_RGB32);
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVW";
    QString numbers[n];
    for (int i = 0; i < n; ++i)
        numbers[i] = QString::number(i + 1);
    for (auto _ : state) {
        TCanvas c(&image);
        c.BkMode = TRANSPARENT;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                c.Brush.Color = (x + y) % 7 == 0 ? clBlack : clWhite;
                c.Rectangle(x * square, y * square, (x + 1) * square + 1, (y + 1) * square + 1);
                c.Font.Name = "Arial";
                c.Font.Height = -9;
                c.TextOut(x * square + 2, y * square + 1, numbers[y]);
                c.Font.Height = -18;
                c.Font.StyleBits = 1;
                c.TextOut(x * square + 9, y * square + 9, letters.mid(x, 1));
                c.Font.StyleBits = 0;
            }
    }
}
BENCHMARK(BM_CanvasGridRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFont::insertSubstitution("Arial", "Liberation Sans");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
