// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window's theory for the four kinds of font a class meets: the program's own, the
// program's reshaped in the lab (90 dots flipped), a random one, and one whose every dot is a
// class of its own. For each, how soon the window draws all five curves after the font arrives
// (estimated or exact), and how long the whole census takes on every core the process may use
// (run under taskset -c 0-3 for four).
#include "channel/channel_window.h"
#include "engine/channel/census_estimate.h"
#include "engine/common/random_source.h"

#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tochkomer;

Font fontOfKind(int kind)
{
    Font font = Glyphs;
    RandomSource random(38);
    switch (kind) {
    case 1: // reshaped
        for (int i = 0; i < 90; ++i) {
            const std::uint32_t digit = random.below(DigitCount), dot = random.below(GlyphDots);
            font[digit][dot] = !font[digit][dot];
        }
        break;
    case 2: // random
        for (auto& glyph : font)
            for (auto& dot : glyph)
                dot = std::uint8_t(random.below(2));
        break;
    case 3: // every dot a class: no two dots lit in the same digits
        for (int dot = 0; dot < GlyphDots; ++dot) {
            const unsigned column = unsigned(dot * 29 + 5) % 1022 + 1;
            for (int digit = 0; digit < DigitCount; ++digit)
                font[std::size_t(digit)][std::size_t(dot)] = std::uint8_t(column >> digit & 1);
        }
        break;
    default:
        break;
    }
    return font;
}

const char* const KindNames[] = {"program's font", "reshaped (90 flips)", "random font", "every dot a class"};

bool allFiveCurves(const ChannelWindow& window)
{
    const auto& results = window.results();
    if (results.empty() || !(results.front().exact || results.front().estimated))
        return false;
    int lines = 0;
    for (QAbstractSeries* series : window.findChild<QChartView*>(QStringLiteral("RateChart"))->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->count() > 100)
            ++lines;
    return lines >= OutcomeCount - 1; // a rate below one in a milliard everywhere is off the chart
}

// From the lab's font arriving to all five curves drawn, with the window's own pause for edits.
void BM_CurvesAfterAnEdit(benchmark::State& bench)
{
    const Font font = fontOfKind(int(bench.range(0)));
    double seconds = 0;
    bool exact = false;
    for (auto _ : bench) {
        ChannelWindow window;
        window.findChild<QCheckBox*>(QStringLiteral("ProgramFont"))->setChecked(false);
        QElapsedTimer clock;
        clock.start();
        window.setLabFont(font, true);
        while (!allFiveCurves(window) && clock.elapsed() < 30'000) {
            QApplication::processEvents();
            QThread::msleep(1);
        }
        seconds = double(clock.nsecsElapsed()) / 1e9;
        exact = window.results().front().exact.has_value();
        window.stop();
    }
    bench.SetLabel(KindNames[bench.range(0)]);
    bench.counters["seconds_to_curves"] = seconds;
    bench.counters["exact"] = exact;
    bench.counters["cores"] = coreCount();
}

void BM_WholeCensus(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(fontOfKind(int(bench.range(0))));
    double seconds = 0;
    for (auto _ : bench) {
        const auto begun = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(takeDecodingCensus(code));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }
    bench.SetLabel(KindNames[bench.range(0)]);
    bench.counters["received_words"] = censusWork(code);
    bench.counters["seconds"] = seconds;
    bench.counters["cores"] = coreCount();
}

void BM_Estimate(benchmark::State& bench)
{
    const CodeBook code = codeBookOf(fontOfKind(int(bench.range(0))));
    for (auto _ : bench)
        benchmark::DoNotOptimize(estimateCensus(code));
    bench.SetLabel(KindNames[bench.range(0)]);
    bench.counters["cores"] = coreCount();
}

// Once each: the slowest census takes tens of seconds.
BENCHMARK(BM_CurvesAfterAnEdit)->Name("Channel theory/curves after an edit")->DenseRange(0, 3)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Estimate)->Name("Channel theory/estimate")->DenseRange(1, 3)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCensus)->Name("Channel theory/whole census")->DenseRange(0, 3)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
