// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/decoding_census.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

namespace tochkomer {

namespace {

constexpr std::uint16_t AllTen = (1u << DigitCount) - 1;
constexpr std::uint64_t LeavesBetweenReports = 1 << 20;

struct DotClass {
    std::uint16_t column; // bit t: digit t's word has the dot lit
    int size;
};

std::vector<std::uint64_t> binomialRow(int n)
{
    std::vector<std::uint64_t> row(std::size_t(n) + 1, 1);
    for (int k = 1; k <= n; ++k)
        row[std::size_t(k)] = row[std::size_t(k) - 1] * std::uint64_t(n - k + 1) / std::uint64_t(k);
    return row;
}

// The census proper. A received word's ten distances lie in the bytes of one vector (the six
// spare bytes far above any distance). They start from all deciding dots unlit, where each
// distance is the dots that word has lit, and each dot lit in a class moves every distance by
// one: nearer to the words that have it lit, further from the others.
class CensusTaker {
public:
    CensusTaker(std::vector<DotClass> classes, const std::function<bool(double)>& progress, double work)
        : classes_(std::move(classes)), progress_(progress), work_(work)
    {
        for (const DotClass& dots : classes_) {
            binomials_.push_back(binomialRow(dots.size));
            Step step{};
            for (int digit = 0; digit < DigitCount; ++digit)
                step[std::size_t(digit)] = (dots.column >> digit & 1) ? -1 : 1;
            steps_.push_back(step);
        }
    }

    bool run(const std::array<int, DigitCount>& start)
    {
        alignas(16) std::uint8_t bytes[16];
        std::fill(std::begin(bytes), std::end(bytes), std::uint8_t(0xFF));
        for (int digit = 0; digit < DigitCount; ++digit)
            bytes[digit] = std::uint8_t(start[digit]);
        visit(0, 1, _mm_load_si128(reinterpret_cast<const __m128i*>(bytes)));
        for (std::size_t w = 0; w <= GlyphDots; ++w) {
            for (int digit = 0; digit < DigitCount; ++digit) {
                structural[int(Outcome::Tie)][w] += tied_[std::size_t(digit)][w];
                structural[int(Outcome::Miscorrected)][w] += nearestOne_[std::size_t(digit)][w];
            }
            // The nearest digit itself was counted among the others.
            structural[int(Outcome::Miscorrected)][w] -= corrected_[w];
            structural[int(Outcome::Corrected)][w] += corrected_[w];
        }
        return !stopped_;
    }

    // Outcomes as if no dot outside the deciding classes flipped; counts[o][w], summed over
    // the sent digits, by each digit's own distance.
    std::array<std::array<std::uint64_t, GlyphDots + 1>, OutcomeCount> structural{};
    // Received words that are a code word's own deciding part: with no further dot flipped they
    // are intact or undetected, not what `structural` says. Signed corrections for that case.
    std::array<std::array<std::int64_t, GlyphDots + 1>, OutcomeCount> exactlyAWord{};

private:
    void visit(std::size_t next, std::uint64_t multiplicity, __m128i distance)
    {
        if (stopped_)
            return;
        if (next == classes_.size()) {
            leaf(multiplicity, distance);
            return;
        }
        const int size = classes_[next].size;
        const __m128i step = _mm_loadu_si128(reinterpret_cast<const __m128i*>(steps_[next].data()));
        const std::uint64_t* ways = binomials_[next].data();
        for (int lit = 0; lit <= size; ++lit) {
            visit(next + 1, multiplicity * ways[lit], distance);
            distance = _mm_add_epi8(distance, step);
        }
    }

    void leaf(std::uint64_t multiplicity, __m128i distance)
    {
        __m128i least = _mm_min_epu8(distance, _mm_srli_si128(distance, 8));
        least = _mm_min_epu8(least, _mm_srli_si128(least, 4));
        least = _mm_min_epu8(least, _mm_srli_si128(least, 2));
        least = _mm_min_epu8(least, _mm_srli_si128(least, 1));
        const unsigned nearest = unsigned(_mm_cvtsi128_si32(least)) & 0xFF;
        const unsigned at = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(distance, _mm_set1_epi8(char(nearest)))));
        const bool tie = (at & (at - 1)) != 0;
        alignas(16) std::uint8_t d[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(d), distance);
        // One row per digit, so that two digits at the same distance never wait on each other.
        auto& rows = tie ? tied_ : nearestOne_;
        for (int digit = 0; digit < DigitCount; ++digit)
            rows[std::size_t(digit)][d[digit]] += multiplicity;
        if (!tie)
            corrected_[nearest] += multiplicity;
        if (nearest == 0)
            exactlyWord(multiplicity, d, tie ? -1 : std::countr_zero(at));
        if (++leaves_ % LeavesBetweenReports == 0 && progress_ && !progress_(double(leaves_) / work_))
            stopped_ = true;
    }

    void exactlyWord(std::uint64_t multiplicity, const std::uint8_t* distance, int nearestDigit)
    {
        for (int sent = 0; sent < DigitCount; ++sent) {
            const int was = nearestDigit < 0 ? int(Outcome::Tie)
                                             : (sent == nearestDigit ? int(Outcome::Corrected) : int(Outcome::Miscorrected));
            const int is = distance[sent] == 0 ? int(Outcome::Intact) : int(Outcome::Undetected);
            exactlyAWord[was][distance[sent]] -= std::int64_t(multiplicity);
            exactlyAWord[is][distance[sent]] += std::int64_t(multiplicity);
        }
    }

    using ByDistance = std::array<std::uint64_t, GlyphDots + 1>;
    std::array<ByDistance, DigitCount> tied_{};      // by each digit's distance, the nearest tied
    std::array<ByDistance, DigitCount> nearestOne_{}; // the same, one digit nearest
    ByDistance corrected_{};                          // the one nearest digit, by its distance

    std::vector<DotClass> classes_;
    std::vector<std::vector<std::uint64_t>> binomials_;
    using Step = std::array<std::int8_t, 16>; // one lit dot's move of each distance
    std::vector<Step> steps_;
    const std::function<bool(double)>& progress_;
    double work_;
    std::uint64_t leaves_ = 0;
    bool stopped_ = false;
};

std::vector<DotClass> dotClasses(const CodeBook& code)
{
    std::map<std::uint16_t, int> sizes;
    for (int dot = 0; dot < code.length; ++dot) {
        std::uint16_t column = 0;
        for (int digit = 0; digit < DigitCount; ++digit)
            column |= std::uint16_t((code.words[digit] >> dot & 1) << digit);
        ++sizes[column];
    }
    std::vector<DotClass> classes;
    for (const auto& [column, size] : sizes)
        classes.push_back({column, size});
    // Large classes outermost: fewer calls, and the inner loops run over single dots.
    std::stable_sort(classes.begin(), classes.end(), [](const DotClass& a, const DotClass& b) { return a.size > b.size; });
    return classes;
}

bool decides(const DotClass& dots)
{
    return dots.column != 0 && dots.column != AllTen;
}

} // namespace

double censusWork(const CodeBook& code)
{
    double work = 1;
    for (const DotClass& dots : dotClasses(code))
        if (decides(dots))
            work *= dots.size + 1;
    return work;
}

std::optional<DecodingCensus> takeDecodingCensus(const CodeBook& code, const std::function<bool(double)>& progress)
{
    if (code.length < 0 || code.length > GlyphDots)
        return std::nullopt;
    DecodingCensus census;
    census.length = code.length;
    std::vector<DotClass> deciding;
    int still = 0; // dots no word tells apart
    std::array<int, DigitCount> distance{};
    for (const DotClass& dots : dotClasses(code)) {
        if (!decides(dots)) {
            still += dots.size;
            continue;
        }
        deciding.push_back(dots);
        for (int digit = 0; digit < DigitCount; ++digit)
            if (dots.column >> digit & 1)
                distance[digit] += dots.size;
    }
    CensusTaker taker(std::move(deciding), progress, censusWork(code));
    if (!taker.run(distance))
        return std::nullopt;
    // Each still dot flipped adds one to every distance: t of them in C(still, t) ways.
    const std::vector<std::uint64_t> ways = binomialRow(still);
    for (int outcome = 0; outcome < OutcomeCount; ++outcome)
        for (int w = 0; w <= census.length; ++w) {
            std::uint64_t count = 0;
            for (int t = 0; t <= std::min(w, still); ++t)
                count += ways[std::size_t(t)] * taker.structural[outcome][std::size_t(w - t)];
            census.patterns[outcome][std::size_t(w)] = count + std::uint64_t(taker.exactlyAWord[outcome][std::size_t(w)]);
        }
    return census;
}

OutcomeRates exactRates(const DecodingCensus& census, double p)
{
    OutcomeRates rates{};
    const int n = census.length;
    for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
        double rate = 0;
        for (int w = 0; w <= n; ++w) {
            const std::uint64_t count = census.patterns[outcome][std::size_t(w)];
            if (count == 0)
                continue;
            double chance;
            if (p <= 0)
                chance = w == 0 ? 1 : 0;
            else if (p >= 1)
                chance = w == n ? 1 : 0;
            else
                chance = std::exp(w * std::log(p) + (n - w) * std::log1p(-p));
            rate += double(count) * chance;
        }
        rates[std::size_t(outcome)] = rate / DigitCount;
    }
    return rates;
}

} // namespace tochkomer
