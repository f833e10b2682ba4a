// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_layout.h"
#include "board/board_painting.h"
#include "board/disc_images.h"
#include "board/painter_canvas.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace tochkomer;

// Whole boards onto a raster of the main window's design size, three ways in one run so that
// their ratios hold on a noisy machine: as the window paints (discs copied from images made
// once), every disc drawn afresh by drawEllipse, and the floor: the panel and 455 copies of
// one ready disc, with no board logic at all.
QImage designRaster()
{
    QImage image(646, 364, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

void paintBoards(benchmark::State& bench, DiscImages* discs)
{
    QImage image = designRaster();
    ComparisonState state;
    state.StepPos = 13;
    QPainter painter(&image);
    for (auto _ : bench) {
        PainterCanvas canvas(painter, discs);
        PaintBoard(canvas, state, 646);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void BM_PaintBoard(benchmark::State& bench)
{
    DiscImages discs;
    paintBoards(bench, &discs);
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

void BM_PaintBoardDrawingEveryEllipse(benchmark::State& bench)
{
    paintBoards(bench, nullptr);
}
BENCHMARK(BM_PaintBoardDrawingEveryEllipse)->Unit(benchmark::kMicrosecond);

void BM_ReferenceLoopOfReadyDiscs(benchmark::State& bench)
{
    QImage image = designRaster();
    DiscImages discs;
    const QImage& disc = discs.disc(board::DotSize, QRectF(0, 0, 6, 6), Qt::gray, Qt::white, 1.0);
    QPainter painter(&image);
    for (auto _ : bench) {
        painter.setPen(Qt::gray);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(33, 77, 579, 177));
        for (int dot = 0; dot < 455; ++dot)
            painter.drawImage(QPointF(40 + 10 * (dot % 58), 82 + 10 * (dot / 58)), disc);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_ReferenceLoopOfReadyDiscs)->Unit(benchmark::kMicrosecond);

} // namespace
