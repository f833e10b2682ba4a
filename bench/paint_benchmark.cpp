#include "board_painting.h"
#include "painter_canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace tochkomer;

// One whole board onto a raster of the main window's design size.
void BM_PaintBoard(benchmark::State& bench)
{
    QImage image(646, 364, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ComparisonState state;
    state.StepPos = 13;
    QPainter painter(&image);
    for (auto _ : bench) {
        PainterCanvas canvas(painter);
        PaintBoard(canvas, state, 646);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

} // namespace
