// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/code_analysis.h"
#include "lab/code_lab_window.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

using namespace tochkomer;

// The analysis of a whole font: 45 distances, the minimum and its pairs.
void BM_AnalyseFont(benchmark::State& bench)
{
    Font font = Glyphs;
    int dot = 0;
    for (auto _ : bench) {
        font[dot % DigitCount][dot % GlyphDots] ^= 1; // a new font each time, as flips make it
        ++dot;
        benchmark::DoNotOptimize(analyseCode(font));
    }
}
BENCHMARK(BM_AnalyseFont)->Unit(benchmark::kMicrosecond);

// One flip in the lab's code words up to a painted frame: the analysis, the table, the summary,
// the pictures and the received word, then the whole window repainted.
void BM_LabFlipToFrame(benchmark::State& bench)
{
    CodeLabWindow lab;
    lab.show();
    QCoreApplication::processEvents();
    auto* words = lab.findChild<QWidget*>(QStringLiteral("CodeWords"));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    for (auto _ : bench) {
        QApplication::sendEvent(words, &space);
        lab.repaint();
    }
}
BENCHMARK(BM_LabFlipToFrame)->Unit(benchmark::kMicrosecond);

} // namespace
