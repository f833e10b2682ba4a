#include "board_painting.h"
#include "painter_canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace tochkomer;

// One whole board onto a raster of the main window's design size, clipped to `clip`
// as the window system clips a paint event.
void paintBoards(benchmark::State& bench, QRect clip)
{
    QImage image(646, 364, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ComparisonState state;
    state.StepPos = 13;
    QPainter painter(&image);
    painter.setClipRect(clip);
    for (auto _ : bench) {
        PainterCanvas canvas(painter);
        PaintBoard(canvas, state, 646);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_PaintBoard(benchmark::State& bench)
{
    paintBoards(bench, QRect(0, 0, 646, 364));
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

// What a step repaints: the pair's two digits and their difference matrix.
void BM_PaintBoardPairArea(benchmark::State& bench)
{
    paintBoards(bench, QRect(40, 159, 161, 67));
}
BENCHMARK(BM_PaintBoardPairArea)->Unit(benchmark::kMicrosecond);

} // namespace
