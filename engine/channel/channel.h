// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"
#include "engine/common/random_source.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tochkomer {

// A code as the channel sees it: each digit's word as the bits of one integer (dot k is bit
// k), so that a distance is the popcount of an XOR. `length` dots make a word: 35 for a font,
// fewer for small codes worked by hand.
using CodeWord = std::uint64_t;
struct CodeBook {
    std::array<CodeWord, DigitCount> words{};
    int length = GlyphDots;
};
CodeBook codeBookOf(const Font& font);

// What became of one word sent through the noisy channel and decoded to the nearest code word.
enum class Outcome : int {
    Intact,       // received as sent
    Corrected,    // changed, seen, and decoded to the sent digit
    Miscorrected, // changed, seen, and decoded to another digit
    Tie,          // changed, seen, but several digits are nearest: not decoded
    Undetected,   // changed into another digit's code word: unseen
};
inline constexpr int OutcomeCount = 5;

// `decoded` is the digit decoding gives, or -1 for a tie.
Outcome transmissionOutcome(const CodeBook& code, int sent, CodeWord received, int* decoded = nullptr);

// The channel's noise: every dot of a word flips on its own with probability p. Twelve dots are
// drawn at a time from an alias table of their 4096 patterns, one random number each: three for
// a word of 35 dots (the last twelve cut to eleven, which leaves each dot's chance as it is).
class ChannelNoise {
public:
    ChannelNoise(double flipProbability, int length);
    CodeWord draw(RandomSource& random) const
    {
        CodeWord flips = 0;
        for (int chunk = 0; chunk < chunks_; ++chunk) {
            const std::uint64_t r = random.next();
            const Entry& entry = table_[r >> 52];
            const unsigned pattern = unsigned(r >> 52);
            // Chosen without a branch: which way it goes is the noise itself.
            const unsigned own = unsigned((r & 0xFFFFFFFFu) < entry.threshold) | entry.always;
            const unsigned chosen = entry.alias ^ ((pattern ^ entry.alias) & (0u - own));
            flips |= CodeWord(chosen) << (ChunkDots * chunk);
        }
        return flips & mask_;
    }

private:
    static constexpr int ChunkDots = 12;
    static constexpr unsigned Patterns = 1u << ChunkDots;
    // Eight bytes, so that the table (32 KiB) stays near the processor.
    struct Entry {
        std::uint32_t threshold; // the pattern stands for itself below this, out of 2^32
        std::uint16_t alias;
        std::uint16_t always;    // 1: it always stands for itself (a threshold of 2^32)
    };
    int chunks_;
    CodeWord mask_;
    std::vector<Entry> table_;
};

struct ChannelRun {
    double flipProbability = 0.01; // 0 to 0.5
    std::uint64_t words = 100'000;  // 1 to MaxChannelWords
    std::uint64_t seed = 1;
    bool operator==(const ChannelRun&) const = default;
};
inline constexpr std::uint64_t MaxChannelWords = 10'000'000;

// What is wrong with the run's parameters, in Russian, or nothing.
std::optional<std::string> channelRunError(const ChannelRun& run);

struct Transmission {
    int sent;
    CodeWord received;
    int decoded; // -1 for a tie
    Outcome outcome;
};

struct ChannelTally {
    std::array<std::uint64_t, OutcomeCount> counts{};
    std::vector<Transmission> samples; // the first few transmissions, to be drawn
    std::uint64_t total() const;
};

// Sends `run.words` random digits through the channel: the same seed gives the same tally.
// `progress`, if given, hears the number of words sent after each block, and stops the run by
// returning false; a stopped run has no tally. Memory does not grow with the number of words.
std::optional<ChannelTally> simulateChannel(const CodeBook& code, const ChannelRun& run, std::size_t samples = 0,
                                            const std::function<bool(std::uint64_t sent)>& progress = {});

} // namespace tochkomer
