// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel_block.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>

namespace tochkomer {

namespace {

// The outcome from four facts about a received word, as an index: bit 3, it is the sent word;
// bit 2, it is some code word; bit 1, several digits are nearest; bit 0, the nearest is the sent.
constexpr std::array<Outcome, 16> OutcomeByFacts = [] {
    std::array<Outcome, 16> table{};
    for (unsigned facts = 0; facts < 16; ++facts) {
        if (facts & 8)
            table[facts] = Outcome::Intact;
        else if (facts & 4)
            table[facts] = Outcome::Undetected;
        else if (facts & 2)
            table[facts] = Outcome::Tie;
        else
            table[facts] = (facts & 1) ? Outcome::Corrected : Outcome::Miscorrected;
    }
    return table;
}();

// `best` is the smallest of distance * 16 + digit: the nearest digit, the lowest one first.
inline unsigned factsOf(bool intact, unsigned best, bool tie, unsigned sent)
{
    return unsigned(intact) << 3 | unsigned((best >> 4) == 0) << 2 | unsigned(tie) << 1 |
           unsigned((best & 15) == sent);
}

// The outcomes counted by their facts, in a table of the loop's own (the tally's vector of
// samples could otherwise alias it), the first transmissions kept while they are wanted.
class Recorder {
public:
    Recorder(const CodeBook& code, std::size_t samples, ChannelTally& tally)
        : code_(code), tally_(tally), wanted_(samples > tally.samples.size() ? samples - tally.samples.size() : 0)
    {
    }
    ~Recorder()
    {
        for (unsigned facts = 0; facts < 16; ++facts)
            tally_.counts[int(OutcomeByFacts[facts])] += byFacts_[facts];
    }

    void record(unsigned sent, CodeWord received, unsigned facts)
    {
        ++byFacts_[facts];
        if (wanted_ > 0) [[unlikely]] {
            --wanted_;
            int decoded = -1;
            transmissionOutcome(code_, int(sent), received, &decoded);
            tally_.samples.push_back({int(sent), received, decoded, OutcomeByFacts[facts]});
        }
    }

private:
    const CodeBook& code_;
    ChannelTally& tally_;
    std::size_t wanted_;
    std::array<std::uint64_t, 16> byFacts_{};
};

// Word by word, without a branch on what the noise did (the processor cannot guess it),
// compiled a second time for processors with a popcount instruction and chosen at run time.
__attribute__((target_clones("popcnt", "default"))) void sendPlain(const CodeBook& code, const ChannelNoise& noise,
                                                                   RandomSource& random, std::uint64_t words,
                                                                   std::size_t samples, ChannelTally& tally)
{
    Recorder recorder(code, samples, tally);
    // A copy of the generator of the loop's own stays in registers; the caller's gets its state back.
    RandomSource local = random;
    for (std::uint64_t i = 0; i < words; ++i) {
        const unsigned sent = local.below(DigitCount);
        const CodeWord received = code.words[sent] ^ noise.draw(local);
        std::array<unsigned, DigitCount> distance;
        unsigned best = ~0u;
        for (unsigned digit = 0; digit < DigitCount; ++digit) {
            distance[digit] = unsigned(std::popcount(received ^ code.words[digit]));
            best = std::min(best, distance[digit] << 4 | digit);
        }
        unsigned nearestCount = 0;
        for (unsigned d : distance)
            nearestCount += unsigned(d == best >> 4);
        recorder.record(sent, received, factsOf(distance[sent] == 0, best, nearestCount > 1, sent));
    }
    random = local;
}

// The ten distances of a word at once, in three vectors of four 64-bit lanes (the last two
// lanes stand for no digit): a table of the bit counts of the sixteen nibbles, looked up byte
// by byte, summed per lane.
struct VectorCode {
    __m256i words[3];
    __m256i digits[3];  // each lane's digit; the two spare lanes far above any distance * 16 + digit
};

// Keys stay below 2^32 and the lanes' upper halves zero, so a minimum of 32-bit halves is the
// minimum of the 64-bit lanes, in one instruction.
__attribute__((target("avx2"), always_inline)) inline __m256i smaller(__m256i a, __m256i b)
{
    return _mm256_min_epu32(a, b);
}

__attribute__((target("avx2,popcnt"))) void sendVector(const CodeBook& code, const ChannelNoise& noise,
                                                      RandomSource& random, std::uint64_t words,
                                                      std::size_t samples, ChannelTally& tally)
{
    VectorCode vector;
    alignas(32) std::int64_t lanes[12];
    for (int lane = 0; lane < 12; ++lane)
        lanes[lane] = lane < DigitCount ? std::int64_t(code.words[std::size_t(lane)]) : 0;
    for (int v = 0; v < 3; ++v)
        vector.words[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes + 4 * v));
    for (int lane = 0; lane < 12; ++lane)
        lanes[lane] = lane < DigitCount ? lane : std::int64_t(1) << 20;
    for (int v = 0; v < 3; ++v)
        vector.digits[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes + 4 * v));
    // Sixteen times the bits of each nibble: the sums come out as distance * 16, ready for a key.
    const __m256i nibbleBits = _mm256_setr_epi8(0, 16, 16, 32, 16, 32, 32, 48, 16, 32, 32, 48, 32, 48, 48, 64, 0, 16,
                                                16, 32, 16, 32, 32, 48, 16, 32, 32, 48, 32, 48, 48, 64);
    const __m256i lowNibbles = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i distanceBits = _mm256_set1_epi64x(~std::int64_t(15));

    Recorder recorder(code, samples, tally);
    RandomSource local = random;
    // Each word is drawn one turn ahead of its decoding, so that drawing the next word, where
    // every random number waits for the last, starts while this one is still being decoded.
    unsigned nextSent = 0;
    CodeWord nextFlips = 0;
    if (words > 0) {
        nextSent = local.below(DigitCount);
        nextFlips = noise.draw(local);
    }
    for (std::uint64_t i = 0; i < words; ++i) {
        const unsigned sent = nextSent;
        const CodeWord flips = nextFlips;
        if (i + 1 < words) {
            nextSent = local.below(DigitCount);
            nextFlips = noise.draw(local);
        }
        const CodeWord received = code.words[sent] ^ flips;
        const __m256i word = _mm256_set1_epi64x(std::int64_t(received));
        __m256i distance[3]; // times 16
        __m256i key[3];
        for (int v = 0; v < 3; ++v) {
            const __m256i differing = _mm256_xor_si256(word, vector.words[v]);
            const __m256i low = _mm256_and_si256(differing, lowNibbles);
            const __m256i high = _mm256_and_si256(_mm256_srli_epi16(differing, 4), lowNibbles);
            const __m256i bytes = _mm256_add_epi8(_mm256_shuffle_epi8(nibbleBits, low), _mm256_shuffle_epi8(nibbleBits, high));
            distance[v] = _mm256_sad_epu8(bytes, zero);
            key[v] = _mm256_or_si256(distance[v], vector.digits[v]);
        }
        __m256i least = smaller(smaller(key[0], key[1]), key[2]);
        least = smaller(least, _mm256_permute4x64_epi64(least, 0x4E));
        least = smaller(least, _mm256_shuffle_epi32(least, 0x4E));
        const unsigned best = unsigned(_mm_cvtsi128_si64(_mm256_castsi256_si128(least)));
        // Every lane now holds the least key; without its digit, it is the nearest distance * 16.
        const __m256i nearest = _mm256_and_si256(least, distanceBits);
        const unsigned at = unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(distance[0], nearest)))) |
                            unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(distance[1], nearest)))) << 4 |
                            unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(distance[2], nearest)))) << 8;
        // A tie when more than one digit's bit is set: clearing the lowest leaves some.
        const unsigned nearestDigits = at & 0x3FFu;
        recorder.record(sent, received, factsOf(flips == 0, best, (nearestDigits & (nearestDigits - 1)) != 0, sent));
    }
    random = local;
}

} // namespace

void sendBlock(const CodeBook& code, const ChannelNoise& noise, RandomSource& random, std::uint64_t words,
               std::size_t samples, ChannelTally& tally)
{
    static const bool vectors = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    if (vectors)
        sendVector(code, noise, random, words, samples, tally);
    else
        sendPlain(code, noise, random, words, samples, tally);
}

void sendBlockPlain(const CodeBook& code, const ChannelNoise& noise, RandomSource& random, std::uint64_t words,
                    std::size_t samples, ChannelTally& tally)
{
    sendPlain(code, noise, random, words, samples, tally);
}

} // namespace tochkomer
