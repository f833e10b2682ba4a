// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/decoding_census.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <barrier>
#include <bit>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

namespace tochkomer {

namespace {

constexpr std::uint16_t AllTen = (1u << DigitCount) - 1;

// A received word, as far as its decoding can still change, after the first classes' dots: for
// each digit how much further it lies than the nearest, or Far once the dots still to come can
// no longer make it nearest; and the sent digit's own distance, the error's weight so far. The
// rest of its distances no longer matters, so received words that differ only there are walked
// on as one. Five bits a digit: a distance beyond the nearest is at most half the dots.
constexpr int FieldBits = 5;
constexpr std::uint64_t Field = (1u << FieldBits) - 1;
constexpr int Far = int(Field);
constexpr int WeightShift = DigitCount * FieldBits;
constexpr int Unreachable = 1 << 10; // further than any dot count
constexpr std::size_t ShardsPerThread = 4;
using Key = std::uint64_t;

// The shard of `shards` that gathers a received word, by a hash apart from the tables' own.
std::size_t shardOf(Key key, std::size_t shards)
{
    return std::size_t(((key * 0xC2B2AE3D27D4EB4FULL) >> 32) * shards >> 32);
}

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
    // Large classes first: their many choices meet the fewest distinct words.
    std::stable_sort(classes.begin(), classes.end(), [](const DotClass& a, const DotClass& b) { return a.size > b.size; });
    return classes;
}

bool decides(const DotClass& dots)
{
    return dots.column != 0 && dots.column != AllTen;
}

// The received words of one step, each kind once with its number of ways: open addressing,
// sized for every word that may arrive, so that it is never more than half full.
class Tally {
public:
    struct Slot {
        Key key;
        std::uint64_t ways;
    };
    static constexpr Key Empty = ~Key(0);

    void clear(std::size_t arriving)
    {
        std::size_t size = 16;
        while (size < 2 * arriving)
            size *= 2;
        slots_.assign(size, Slot{Empty, 0});
    }

    void add(Key key, std::uint64_t ways)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 20) & mask;
        while (slots_[at].key != key && slots_[at].key != Empty)
            at = (at + 1) & mask;
        slots_[at].key = key;
        slots_[at].ways += ways;
    }

    const std::vector<Slot>& slots() const { return slots_; }

private:
    std::vector<Slot> slots_;
};

using ByWeight = std::array<std::uint64_t, GlyphDots + 1>;

} // namespace

// The census is ten walks, one for each sent digit: each tallies its digit's error patterns by
// weight and outcome over the deciding dots, class by class, on every core at once. A walk is
// a part: a stopped count keeps the walks it has finished.
struct CensusCount::Work {
    bool valid = false;
    int length = 0;
    int highest = 0;
    int still = 0; // dots no word tells apart
    int deciding = 0;
    std::array<CodeWord, DigitCount> words{};
    std::vector<DotClass> classes;
    std::vector<std::vector<std::uint64_t>> binomials;
    // After each class: the dots still to come, the ways to choose j of them, and for each
    // two digits the dots to come where their words differ.
    std::vector<int> remainingAfter;
    std::vector<std::vector<std::uint64_t>> remainingWays;
    std::vector<std::array<std::array<int, DigitCount>, DigitCount>> apartAfter;
    std::array<std::array<ByWeight, OutcomeCount>, DigitCount> parts{};
    std::array<bool, DigitCount> partDone{};
    std::atomic<int> partsDone{0};

    // The received words one class further on from those in `now`, each sent to the shard
    // that will gather it; those whose outcome no longer depends on the dots to come are
    // tallied in `found` at once.
    void expand(const Tally& now, int sent, std::size_t c, std::vector<std::vector<Tally::Slot>>& shards,
                std::array<ByWeight, OutcomeCount>& found) const
    {
        const DotClass& dots = classes[c];
        const std::uint64_t* ways = binomials[c].data();
        const auto& apart = apartAfter[c];
        const bool sentLit = dots.column >> sent & 1;
        const int remaining = remainingAfter[c];
        for (const Tally::Slot& slot : now.slots()) {
            if (slot.key == Tally::Empty)
                continue;
            int behind[DigitCount];
            for (int digit = 0; digit < DigitCount; ++digit)
                behind[digit] = int(slot.key >> (FieldBits * digit) & Field);
            const int weight = int(slot.key >> WeightShift);
            for (int lit = 0; lit <= dots.size; ++lit) {
                // `lit` of the class's dots received lit: the words with them lit lie
                // size - lit further, the others lit further.
                const int newWeight = weight + (sentLit ? dots.size - lit : lit);
                if (newWeight > highest)
                    continue;
                int gap[DigitCount];
                int nearest = Unreachable;
                for (int digit = 0; digit < DigitCount; ++digit) {
                    gap[digit] = behind[digit] == Far ? Unreachable
                                                      : behind[digit] + ((dots.column >> digit & 1) ? dots.size - lit : lit);
                    nearest = std::min(nearest, gap[digit]);
                }
                for (int& g : gap)
                    g -= nearest;
                // A digit further from another than the dots still to come that tell the two
                // apart can never be nearest; nor, in a count of the low weights, one already
                // further than the sent word may ever be.
                const int furthest = behind[sent] != Far ? highest - newWeight + gap[sent] : Unreachable;
                Key key = Key(newWeight) << WeightShift;
                int kept = 0;
                int last = 0;
                for (int t = 0; t < DigitCount; ++t) {
                    bool far = gap[t] > remaining || gap[t] > furthest;
                    for (int u = 0; u < DigitCount && !far; ++u)
                        far = gap[t] - gap[u] > apart[std::size_t(t)][std::size_t(u)];
                    if (!far) {
                        ++kept;
                        last = t;
                    }
                    key |= Key(far ? Far : gap[t]) << (FieldBits * t);
                }
                const std::uint64_t many = slot.ways * ways[lit];
                if (kept == 1) {
                    // One digit left to be nearest: whatever comes, it is decoded, and the
                    // dots to come add to the error's weight as a binomial.
                    const auto outcome = std::size_t(last == sent ? Outcome::Corrected : Outcome::Miscorrected);
                    for (int j = 0; j <= remaining && newWeight + j <= highest; ++j)
                        found[outcome][std::size_t(newWeight + j)] += many * remainingWays[c][std::size_t(j)];
                    continue;
                }
                shards[shardOf(key, shards.size())].push_back({key, many});
            }
        }
    }

    // What the finished walk's received words came to, for its sent digit.
    static void tally(const Tally& last, int sent, std::array<ByWeight, OutcomeCount>& found)
    {
        for (const Tally::Slot& slot : last.slots()) {
            if (slot.key == Tally::Empty)
                continue;
            int nearest = 0;
            bool sentNearest = false;
            for (int digit = 0; digit < DigitCount; ++digit)
                if ((slot.key >> (FieldBits * digit) & Field) == 0) {
                    ++nearest;
                    sentNearest |= digit == sent;
                }
            const Outcome outcome = nearest > 1 ? Outcome::Tie : sentNearest ? Outcome::Corrected : Outcome::Miscorrected;
            found[std::size_t(outcome)][std::size_t(slot.key >> WeightShift)] += slot.ways;
        }
    }
};

CensusCount::CensusCount(const CodeBook& code, int highestWeight) : work_(std::make_unique<Work>())
{
    Work& work = *work_;
    if (code.length < 0 || code.length > GlyphDots)
        return;
    work.valid = true;
    work.length = code.length;
    work.highest = std::clamp(highestWeight, 0, code.length);
    work.words = code.words;
    for (const DotClass& dots : dotClasses(code)) {
        if (!decides(dots)) {
            work.still += dots.size;
            continue;
        }
        work.classes.push_back(dots);
        work.binomials.push_back(binomialRow(dots.size));
        work.deciding += dots.size;
    }
    int remaining = work.deciding;
    std::array<std::array<int, DigitCount>, DigitCount> apart{};
    for (const DotClass& dots : work.classes)
        for (int t = 0; t < DigitCount; ++t)
            for (int u = 0; u < DigitCount; ++u)
                apart[std::size_t(t)][std::size_t(u)] += ((dots.column >> t ^ dots.column >> u) & 1) * dots.size;
    for (const DotClass& dots : work.classes) {
        remaining -= dots.size;
        for (int t = 0; t < DigitCount; ++t)
            for (int u = 0; u < DigitCount; ++u)
                apart[std::size_t(t)][std::size_t(u)] -= ((dots.column >> t ^ dots.column >> u) & 1) * dots.size;
        work.remainingAfter.push_back(remaining);
        work.remainingWays.push_back(binomialRow(remaining));
        work.apartAfter.push_back(apart);
    }
}

CensusCount::~CensusCount() = default;

bool CensusCount::run(const std::function<bool(double)>& progress, int threads)
{
    Work& work = *work_;
    if (!work.valid)
        return false;
    if (threads <= 0)
        threads = coreCount();
    std::vector<int> pending;
    for (int sent = 0; sent < DigitCount; ++sent)
        if (!work.partDone[std::size_t(sent)])
            pending.push_back(sent);
    if (pending.empty())
        return true;
    // The received words lie in shards, several a thread; a thread takes a shard at a time,
    // moves its words on a class and hands each moved word to the shard that gathers it, which
    // merges those alike. The threads go class by class in step, and a thread held up holds
    // up no more than its shard.
    const std::size_t shards = std::size_t(threads) * ShardsPerThread;
    std::vector<Tally> now(shards), next(shards);
    std::vector<std::vector<std::vector<Tally::Slot>>> moved(shards, std::vector<std::vector<Tally::Slot>>(shards));
    std::vector<std::array<ByWeight, OutcomeCount>> found{std::size_t(threads)};
    std::atomic<std::size_t> taken{0}; // shards taken in this step
    const auto nextStep = [&taken]() noexcept { taken = 0; };
    std::barrier step{std::ptrdiff_t(threads), nextStep};
    std::size_t walking = 0; // of `pending`
    bool stop = false;       // set by the calling thread alone, between two steps
    const auto begin = [&] {
        for (Tally& tally : now)
            tally.clear(1);
        now[shardOf(0, shards)].add(0, 1); // nothing received lit yet: every digit as near, no dot flipped
    };
    const auto walk = [&](std::size_t me) {
        while (true) {
            const int sent = pending[walking];
            found[me] = {};
            for (std::size_t c = 0; c < work.classes.size(); ++c) {
                for (std::size_t k; (k = taken++) < shards;) {
                    for (auto& words : moved[k])
                        words.clear();
                    work.expand(now[k], sent, c, moved[k], found[me]);
                }
                step.arrive_and_wait();
                for (std::size_t k; (k = taken++) < shards;) {
                    std::size_t arriving = 0;
                    for (std::size_t from = 0; from < shards; ++from)
                        arriving += moved[from][k].size();
                    next[k].clear(arriving);
                    for (std::size_t from = 0; from < shards; ++from)
                        for (const Tally::Slot& slot : moved[from][k])
                            next[k].add(slot.key, slot.ways);
                    std::swap(now[k], next[k]);
                }
                step.arrive_and_wait();
            }
            for (std::size_t k; (k = taken++) < shards;)
                Work::tally(now[k], sent, found[me]);
            step.arrive_and_wait();
            if (me == 0) {
                auto& part = work.parts[std::size_t(sent)];
                for (const auto& shard : found)
                    for (int o = 0; o < OutcomeCount; ++o)
                        for (std::size_t w = 0; w <= GlyphDots; ++w)
                            part[std::size_t(o)][w] += shard[std::size_t(o)][w];
                work.partDone[std::size_t(sent)] = true;
                ++work.partsDone;
                stop = (progress && !progress(done())) || ++walking == pending.size();
                if (!stop)
                    begin();
            }
            step.arrive_and_wait();
            if (stop)
                return;
        }
    };
    begin();
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < std::size_t(threads); ++t)
        helpers.emplace_back(walk, t);
    walk(0);
    for (std::thread& helper : helpers)
        helper.join();
    return finished();
}

double CensusCount::done() const
{
    return double(work_->partsDone.load()) / DigitCount;
}

bool CensusCount::finished() const
{
    return work_->valid && work_->partsDone.load() == DigitCount;
}

std::optional<DecodingCensus> CensusCount::census() const
{
    if (!finished())
        return std::nullopt;
    const Work& work = *work_;
    // Outcomes over the deciding dots, as if no received word were a code word.
    std::array<ByWeight, OutcomeCount> deciding{};
    for (const auto& part : work.parts)
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            for (std::size_t w = 0; w <= GlyphDots; ++w)
                deciding[std::size_t(outcome)][w] += part[std::size_t(outcome)][w];
    DecodingCensus census;
    census.length = work.length;
    const int top = std::min(census.length, work.highest);
    // Each still dot flipped adds one to every distance: t of them in C(still, t) ways.
    const std::vector<std::uint64_t> ways = binomialRow(work.still);
    for (int outcome = 0; outcome < OutcomeCount; ++outcome)
        for (int w = 0; w <= top; ++w)
            for (int t = 0; t <= std::min(w, work.still); ++t)
                census.patterns[std::size_t(outcome)][std::size_t(w)] +=
                    ways[std::size_t(t)] * deciding[std::size_t(outcome)][std::size_t(w - t)];
    // A received word that is a code word itself is intact or undetected, not what its
    // distances alone made of it.
    for (int word = 0; word < DigitCount; ++word) {
        const CodeWord received = work.words[std::size_t(word)];
        if (std::find(work.words.begin(), work.words.begin() + word, received) != work.words.begin() + word)
            continue; // the same word, met already
        const auto alike = std::count(work.words.begin(), work.words.end(), received);
        for (int sent = 0; sent < DigitCount; ++sent) {
            const int w = std::popcount(received ^ work.words[std::size_t(sent)]);
            if (w > top)
                continue;
            const Outcome was = alike > 1 ? Outcome::Tie : sent == word ? Outcome::Corrected : Outcome::Miscorrected;
            const Outcome is = w == 0 ? Outcome::Intact : Outcome::Undetected;
            --census.patterns[std::size_t(was)][std::size_t(w)];
            ++census.patterns[std::size_t(is)][std::size_t(w)];
        }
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
