// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/walk/step_commands.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tochkomer;

// Times complete walks for three step commands. The output shows nothing but counts the walks that
// end, and BM_WholeWalk repeats its command on a new state until that count changes.
class QuietOutput final : public EngineOutput {
public:
    // Keeps the compiler from dropping the work of building a text that nobody reads.
    void showStatusText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void showFinalMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void endWalk() override { ++walksEnded; }
    int walksEnded = 0;
};

// A whole walk of the code with one command, from the initial record to the final message.
template <void (*Step)(ComparisonState&, EngineOutput&)>
void BM_WholeWalk(benchmark::State& bench)
{
    QuietOutput output;
    long commands = 0;
    for (auto _ : bench) {
        ComparisonState state;
        // The output outlives each iteration and its count keeps growing, so the end is seen as a
        // change from this value, not from zero.
        const int ended = output.walksEnded;
        while (output.walksEnded == ended) {
            Step(state, output);
            ++commands;
        }
        benchmark::DoNotOptimize(state);
    }
    // The commands of all iterations over their number: the steps in one walk.
    bench.counters["commands/walk"] = double(commands) / double(bench.iterations());
}
BENCHMARK_TEMPLATE(BM_WholeWalk, StepDot)->Name("WholeWalk/dot steps")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WholeWalk, StepPair)->Name("WholeWalk/pair steps")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_WholeWalk, StepRow)->Name("WholeWalk/row steps")->Unit(benchmark::kMicrosecond);

} // namespace
