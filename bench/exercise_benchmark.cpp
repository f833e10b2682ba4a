// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks: the fewest-flips search at its slowest, thirty cards with their key as a PDF, and the
// largest question bank for Moodle.
#include "engine/tasks/design_search.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/moodle_bank.h"
#include "cards/card_print_dialog.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tochkomer;

struct DesignCase {
    std::vector<int> digits;
    int designDigit;
    int target;
};

// Every search a design task could ask, and more: each code of 3 to 10 digits of the program's
// font, each digit in all its closest pairs, each target up to three above the distance.
std::vector<DesignCase> everyDesignCase()
{
    const Font font = programFont();
    std::vector<DesignCase> cases;
    for (unsigned set = 0; set < (1u << DigitCount); ++set) {
        std::vector<int> digits;
        for (int digit = 0; digit < DigitCount; ++digit)
            if (set >> digit & 1)
                digits.push_back(digit);
        if (digits.size() < 3)
            continue;
        const SubcodeAnalysis analysis = analyseSubcode(font, digits);
        for (const int digit : digits) {
            bool inAll = true;
            for (const DigitPair pair : analysis.closest)
                inAll = inAll && (pair.first == digit || pair.second == digit);
            if (inAll)
                for (int more = 1; more <= 3; ++more)
                    cases.push_back({digits, digit, analysis.distance + more});
        }
    }
    return cases;
}

// The slowest of them, timed once each.
DesignCase slowestDesignCase()
{
    const Font font = programFont();
    DesignCase slowest{};
    auto longest = std::chrono::steady_clock::duration::zero();
    for (const DesignCase& c : everyDesignCase()) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(fewestDesignFlips(font, c.digits, c.designDigit, c.target));
        const auto took = std::chrono::steady_clock::now() - begin;
        if (took > longest) {
            longest = took;
            slowest = c;
        }
    }
    return slowest;
}

void BM_DesignSearchSlowest(benchmark::State& bench)
{
    const Font font = programFont();
    const DesignCase slowest = slowestDesignCase();
    for (auto _ : bench)
        benchmark::DoNotOptimize(fewestDesignFlips(font, slowest.digits, slowest.designDigit, slowest.target));
    bench.counters["digits"] = double(slowest.digits.size());
    bench.counters["target"] = slowest.target;
}

void BM_DesignSearchEveryCase(benchmark::State& bench)
{
    const Font font = programFont();
    const std::vector<DesignCase> cases = everyDesignCase();
    for (auto _ : bench)
        for (const DesignCase& c : cases)
            benchmark::DoNotOptimize(fewestDesignFlips(font, c.digits, c.designDigit, c.target));
    bench.SetItemsProcessed(std::int64_t(bench.iterations()) * std::int64_t(cases.size()));
}

void BM_ThirtyCardsPdf(benchmark::State& bench)
{
    std::size_t bytes = 0;
    for (auto _ : bench)
        bytes = std::size_t(cardsPdf(1, 30).size());
    bench.counters["KiB"] = double(bytes) / 1024;
}

// The largest question bank a file holds: 1,000 variants of all six levels.
void BM_MoodleBankThousandVariants(benchmark::State& bench)
{
    std::size_t bytes = 0;
    for (auto _ : bench)
        bytes = moodleBankXml({1, 1000, {1, 2, 3, 4, 5, 6}})->size();
    bench.counters["MiB"] = double(bytes) / (1024 * 1024);
    bench.counters["KiB_per_1000_tasks"] = double(bytes) / 1024 / 6;
}

} // namespace

BENCHMARK(BM_MoodleBankThousandVariants)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignSearchSlowest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignSearchEveryCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThirtyCardsPdf)->Unit(benchmark::kMillisecond);
