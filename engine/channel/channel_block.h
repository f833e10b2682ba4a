// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel.h"

namespace tochkomer {

// Sends `words` random digits through the noise and counts the outcomes into `tally`, keeping
// the first transmissions while it holds fewer than `samples`. It runs on vector instructions
// where the processor has them, with the same outcomes as word-by-word decoding.
void sendBlock(const CodeBook& code, const ChannelNoise& noise, RandomSource& random, std::uint64_t words,
               std::size_t samples, ChannelTally& tally);

// The same with the vector instructions not used, to check one against the other.
void sendBlockPlain(const CodeBook& code, const ChannelNoise& noise, RandomSource& random, std::uint64_t words,
                    std::size_t samples, ChannelTally& tally);

} // namespace tochkomer
