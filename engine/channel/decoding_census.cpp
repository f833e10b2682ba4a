// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/decoding_census.h"

#include <emmintrin.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tochkomer {

namespace {

constexpr std::uint16_t AllTen = (1u << DigitCount) - 1;
// Parts of about this many received words (a few milliseconds each), and at least this many
// parts for each thread, so that the cores finish together and a stop is heard soon.
constexpr double WordsPerPart = double(1 << 22);
constexpr double PartsPerThread = 64;
constexpr double TailWords = 1 << 18; // received words of the innermost classes, walked flat

struct DotClass {
    std::uint16_t column; // bit t: digit t's word has the dot lit
    int size;
};

using Bytes = std::array<std::uint8_t, 16>;
using ByDistance = std::array<std::uint64_t, GlyphDots + 1>;

std::vector<std::uint64_t> binomialRow(int n)
{
    std::vector<std::uint64_t> row(std::size_t(n) + 1, 1);
    for (int k = 1; k <= n; ++k)
        row[std::size_t(k)] = row[std::size_t(k) - 1] * std::uint64_t(n - k + 1) / std::uint64_t(k);
    return row;
}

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

unsigned leastByte(__m128i bytes)
{
    __m128i least = _mm_min_epu8(bytes, _mm_srli_si128(bytes, 8));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 4));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 2));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 1));
    return unsigned(_mm_cvtsi128_si32(least)) & 0xFF;
}

__m128i load(const Bytes& bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data()));
}

// What the received words of one part came to, by each digit's distance.
struct Tally {
    std::array<ByDistance, DigitCount> tied{};      // by each digit's distance, the nearest tied
    std::array<ByDistance, DigitCount> nearestOne{}; // the same, one digit nearest
    ByDistance corrected{};                          // the one nearest digit, by its distance
    // Received words that are a code word's own deciding part: with no further dot flipped they
    // are intact or undetected, not what the rows above say. Signed corrections for that case.
    std::array<std::array<std::int64_t, GlyphDots + 1>, OutcomeCount> exactlyAWord{};

    void add(const Tally& other)
    {
        for (int digit = 0; digit < DigitCount; ++digit)
            for (std::size_t d = 0; d <= GlyphDots; ++d) {
                tied[std::size_t(digit)][d] += other.tied[std::size_t(digit)][d];
                nearestOne[std::size_t(digit)][d] += other.nearestOne[std::size_t(digit)][d];
            }
        for (std::size_t d = 0; d <= GlyphDots; ++d) {
            corrected[d] += other.corrected[d];
            for (int o = 0; o < OutcomeCount; ++o)
                exactlyAWord[std::size_t(o)][d] += other.exactlyAWord[std::size_t(o)][d];
        }
    }
};

// A part: the first classes' lit dots chosen, the rest to be walked.
struct Part {
    std::uint64_t multiplicity;
    Bytes distance;
};

} // namespace

// A received word's ten distances lie in the bytes of one vector (the six spare bytes far above
// any distance). They start from all deciding dots unlit, where each distance is the dots that
// word has lit, and each dot lit in a class moves every distance by one: nearer to the words
// that have it lit, further from the others.
struct CensusCount::Work {
    bool valid = false;
    int length = 0;
    int highest = 0;
    int still = 0; // dots no word tells apart
    std::vector<DotClass> classes;
    std::vector<std::vector<std::uint64_t>> binomials;
    std::vector<Bytes> steps;    // one lit dot's move of each distance, by class
    std::vector<Bytes> litAfter; // from this class on, the dots each word has lit: how far it may yet come nearer
    std::size_t depth = 0;       // classes chosen by the parts
    // The last classes' lit dots, every choice of them at once: each a move of the distances
    // and its number of ways, walked as one flat loop.
    std::size_t tail = 0;
    std::vector<Bytes> tailMoves;
    std::vector<std::uint64_t> tailWays;
    std::vector<Part> parts;
    std::vector<char> partDone;
    std::atomic<std::size_t> partsDone{0};
    std::mutex mutex; // guards `total` and `partDone`
    Tally total;

    bool capped() const { return highest < length; }

    // Whether every received word below this node lies further than `highest` from every word.
    bool beyondReach(std::size_t next, __m128i distance) const
    {
        return int(leastByte(_mm_subs_epu8(distance, load(litAfter[next])))) > highest;
    }

    void split(std::size_t next, std::uint64_t multiplicity, __m128i distance)
    {
        if (capped() && beyondReach(next, distance))
            return;
        if (next == depth) {
            Part part{multiplicity, {}};
            _mm_storeu_si128(reinterpret_cast<__m128i*>(part.distance.data()), distance);
            parts.push_back(part);
            return;
        }
        for (int lit = 0; lit <= classes[next].size; ++lit) {
            split(next + 1, multiplicity * binomials[next][std::size_t(lit)], distance);
            distance = _mm_add_epi8(distance, load(steps[next]));
        }
    }
};

namespace {

// One thread's walk through its parts.
template <bool Capped>
class Walker {
public:
    explicit Walker(const CensusCount::Work& work) : work_(work) {}

    const Tally& count(const Part& part)
    {
        tally_ = Tally{};
        visit(work_.depth, part.multiplicity, load(part.distance));
        return tally_;
    }

private:
    void visit(std::size_t next, std::uint64_t multiplicity, __m128i distance)
    {
        if constexpr (Capped)
            if (work_.beyondReach(next, distance))
                return;
        if (next == work_.tail) {
            const std::size_t moves = work_.tailMoves.size();
            for (std::size_t k = 0; k < moves; ++k)
                leaf(multiplicity * work_.tailWays[k], _mm_add_epi8(distance, load(work_.tailMoves[k])));
            return;
        }
        const int size = work_.classes[next].size;
        const __m128i step = load(work_.steps[next]);
        const std::uint64_t* ways = work_.binomials[next].data();
        for (int lit = 0; lit <= size; ++lit) {
            visit(next + 1, multiplicity * ways[lit], distance);
            distance = _mm_add_epi8(distance, step);
        }
    }

    void leaf(std::uint64_t multiplicity, __m128i distance)
    {
        const unsigned nearest = leastByte(distance);
        const unsigned at = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(distance, _mm_set1_epi8(char(nearest)))));
        const bool tie = (at & (at - 1)) != 0;
        alignas(16) std::uint8_t d[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(d), distance);
        // One row per digit, so that two digits at the same distance never wait on each other.
        // A whole count needs no rows for the words with one nearest digit: they are all the
        // words at each distance but the tied ones.
        if (tie || Capped) {
            auto& rows = tie ? tally_.tied : tally_.nearestOne;
            for (int digit = 0; digit < DigitCount; ++digit)
                rows[std::size_t(digit)][d[digit]] += multiplicity;
        }
        if (!tie)
            tally_.corrected[nearest] += multiplicity;
        if (nearest == 0)
            exactlyWord(multiplicity, d, tie ? -1 : std::countr_zero(at));
    }

    void exactlyWord(std::uint64_t multiplicity, const std::uint8_t* distance, int nearestDigit)
    {
        for (int sent = 0; sent < DigitCount; ++sent) {
            const int was = nearestDigit < 0 ? int(Outcome::Tie)
                                             : (sent == nearestDigit ? int(Outcome::Corrected) : int(Outcome::Miscorrected));
            const int is = distance[sent] == 0 ? int(Outcome::Intact) : int(Outcome::Undetected);
            tally_.exactlyAWord[std::size_t(was)][distance[sent]] -= std::int64_t(multiplicity);
            tally_.exactlyAWord[std::size_t(is)][distance[sent]] += std::int64_t(multiplicity);
        }
    }

    const CensusCount::Work& work_;
    Tally tally_;
};

template <bool Capped>
void walkParts(CensusCount::Work& work, const std::vector<std::size_t>& pending, std::atomic<std::size_t>& next,
               std::atomic<bool>& stop, const std::function<bool()>& report)
{
    Walker<Capped> walker(work);
    while (!stop.load(std::memory_order_relaxed)) {
        const std::size_t k = next.fetch_add(1);
        if (k >= pending.size())
            return;
        const Tally& tally = walker.count(work.parts[pending[k]]);
        {
            const std::lock_guard lock(work.mutex);
            work.total.add(tally);
            work.partDone[pending[k]] = 1;
        }
        ++work.partsDone;
        if (report && !report())
            stop = true;
    }
}

} // namespace

CensusCount::CensusCount(const CodeBook& code, int highestWeight) : work_(std::make_unique<Work>())
{
    Work& work = *work_;
    if (code.length < 0 || code.length > GlyphDots)
        return;
    work.valid = true;
    work.length = code.length;
    work.highest = std::clamp(highestWeight, 0, code.length);
    Bytes start;
    start.fill(0xFF);
    std::fill_n(start.begin(), DigitCount, std::uint8_t(0));
    for (const DotClass& dots : dotClasses(code)) {
        if (!decides(dots)) {
            work.still += dots.size;
            continue;
        }
        work.classes.push_back(dots);
        work.binomials.push_back(binomialRow(dots.size));
        Bytes step{};
        for (int digit = 0; digit < DigitCount; ++digit) {
            const bool lit = dots.column >> digit & 1;
            step[std::size_t(digit)] = lit ? 0xFF : 1;
            if (lit)
                start[std::size_t(digit)] += std::uint8_t(dots.size);
        }
        work.steps.push_back(step);
    }
    work.litAfter.assign(work.classes.size() + 1, Bytes{});
    for (std::size_t c = work.classes.size(); c-- > 0;) {
        work.litAfter[c] = work.litAfter[c + 1];
        for (int digit = 0; digit < DigitCount; ++digit)
            if (work.classes[c].column >> digit & 1)
                work.litAfter[c][std::size_t(digit)] += std::uint8_t(work.classes[c].size);
    }
    const double wantedParts =
        std::max(PartsPerThread * coreCount(), censusWork(code) / WordsPerPart);
    double parts = 1;
    while (work.depth < work.classes.size() && parts < wantedParts)
        parts *= work.classes[work.depth++].size + 1;
    work.tail = work.classes.size();
    double tailWords = 1;
    // A count of the low weights prunes as it goes, and so walks every class.
    while (!work.capped() && work.tail > work.depth && tailWords * (work.classes[work.tail - 1].size + 1) <= TailWords)
        tailWords *= work.classes[--work.tail].size + 1;
    work.tailMoves = {Bytes{}};
    work.tailWays = {1};
    for (std::size_t c = work.tail; c < work.classes.size(); ++c) {
        std::vector<Bytes> moves;
        std::vector<std::uint64_t> ways;
        for (std::size_t k = 0; k < work.tailMoves.size(); ++k) {
            Bytes move = work.tailMoves[k];
            for (int lit = 0; lit <= work.classes[c].size; ++lit) {
                moves.push_back(move);
                ways.push_back(work.tailWays[k] * work.binomials[c][std::size_t(lit)]);
                for (std::size_t lane = 0; lane < move.size(); ++lane)
                    move[lane] = std::uint8_t(move[lane] + work.steps[c][lane]);
            }
        }
        work.tailMoves = std::move(moves);
        work.tailWays = std::move(ways);
    }
    // Different choices of dots often move the distances alike: each move is walked once, with
    // all its ways, and each part's distances too. For a font whose every dot is a class of its
    // own that halves the words walked or better.
    std::map<Bytes, std::uint64_t> tail;
    for (std::size_t k = 0; k < work.tailMoves.size(); ++k)
        tail[work.tailMoves[k]] += work.tailWays[k];
    work.tailMoves.clear();
    work.tailWays.clear();
    for (const auto& [move, ways] : tail) {
        work.tailMoves.push_back(move);
        work.tailWays.push_back(ways);
    }
    work.split(0, 1, load(start));
    std::map<Bytes, std::uint64_t> alike;
    for (const Part& part : work.parts)
        alike[part.distance] += part.multiplicity;
    work.parts.clear();
    for (const auto& [distance, multiplicity] : alike)
        work.parts.push_back({multiplicity, distance});
    work.partDone.assign(work.parts.size(), 0);
}

CensusCount::~CensusCount() = default;

bool CensusCount::run(const std::function<bool(double)>& progress, int threads)
{
    Work& work = *work_;
    if (!work.valid)
        return false;
    if (threads <= 0)
        threads = coreCount();
    std::vector<std::size_t> pending;
    for (std::size_t k = 0; k < work.parts.size(); ++k)
        if (!work.partDone[k])
            pending.push_back(k);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    const auto walk = [&](const std::function<bool()>& report) {
        if (work.capped())
            walkParts<true>(work, pending, next, stop, report);
        else
            walkParts<false>(work, pending, next, stop, report);
    };
    std::vector<std::thread> helpers;
    const int helping = int(std::min<std::size_t>(std::size_t(threads - 1), pending.size()));
    for (int t = 0; t < helping; ++t)
        helpers.emplace_back(walk, std::function<bool()>{});
    walk(progress ? std::function<bool()>([&] { return progress(done()); }) : std::function<bool()>{});
    for (std::thread& helper : helpers)
        helper.join();
    return finished();
}

double CensusCount::done() const
{
    return work_->parts.empty() ? 1 : double(work_->partsDone.load()) / double(work_->parts.size());
}

bool CensusCount::finished() const
{
    return work_->valid && work_->partsDone.load() == work_->parts.size();
}

std::optional<DecodingCensus> CensusCount::census() const
{
    if (!finished())
        return std::nullopt;
    const Work& work = *work_;
    const Tally& total = work.total;
    // Outcomes as if no dot outside the deciding classes flipped; summed over the sent digits,
    // by each digit's own distance.
    std::array<ByDistance, OutcomeCount> structural{};
    int deciding = 0;
    for (const DotClass& dots : work.classes)
        deciding += dots.size;
    const std::vector<std::uint64_t> around = binomialRow(deciding); // received words at each distance from a word
    for (std::size_t w = 0; w <= GlyphDots; ++w) {
        for (int digit = 0; digit < DigitCount; ++digit) {
            structural[int(Outcome::Tie)][w] += total.tied[std::size_t(digit)][w];
            structural[int(Outcome::Miscorrected)][w] += total.nearestOne[std::size_t(digit)][w];
        }
        if (!work.capped() && w <= std::size_t(deciding))
            structural[int(Outcome::Miscorrected)][w] = DigitCount * around[w] - structural[int(Outcome::Tie)][w];
        // The nearest digit itself was counted among the others.
        structural[int(Outcome::Miscorrected)][w] -= total.corrected[w];
        structural[int(Outcome::Corrected)][w] += total.corrected[w];
    }
    DecodingCensus census;
    census.length = work.length;
    // Each still dot flipped adds one to every distance: t of them in C(still, t) ways.
    const std::vector<std::uint64_t> ways = binomialRow(work.still);
    for (int outcome = 0; outcome < OutcomeCount; ++outcome)
        for (int w = 0; w <= std::min(census.length, work.highest); ++w) {
            std::uint64_t count = 0;
            for (int t = 0; t <= std::min(w, work.still); ++t)
                count += ways[std::size_t(t)] * structural[std::size_t(outcome)][std::size_t(w - t)];
            census.patterns[std::size_t(outcome)][std::size_t(w)] =
                count + std::uint64_t(total.exactlyAWord[std::size_t(outcome)][std::size_t(w)]);
        }
    return census;
}

int coreCount()
{
#ifdef __linux__
    // The cores this process may run on (taskset, a container's share), not all the machine's.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
#endif
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<int> dotClassSizes(const CodeBook& code)
{
    std::vector<int> sizes;
    for (const DotClass& dots : dotClasses(code))
        sizes.push_back(dots.size);
    return sizes;
}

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
    CensusCount count(code);
    if (!count.run(progress))
        return std::nullopt;
    return count.census();
}

double patternChance(int n, int w, double p)
{
    if (p <= 0)
        return w == 0 ? 1 : 0;
    if (p >= 1)
        return w == n ? 1 : 0;
    return std::exp(w * std::log(p) + (n - w) * std::log1p(-p));
}

OutcomeRates exactRates(const DecodingCensus& census, double p)
{
    OutcomeRates rates{};
    const int n = census.length;
    for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
        double rate = 0;
        for (int w = 0; w <= n; ++w)
            if (const std::uint64_t count = census.patterns[std::size_t(outcome)][std::size_t(w)])
                rate += double(count) * patternChance(n, w, p);
        rates[std::size_t(outcome)] = rate / DigitCount;
    }
    return rates;
}

} // namespace tochkomer
