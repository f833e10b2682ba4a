// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/decoding_tasks.h"

#include "engine/tasks/task_draws.h"

#include <algorithm>

namespace tochkomer {

namespace {

DecodingCase decodingCaseOf(const ReceivedAnalysis& analysis)
{
    if (analysis.correction == Correction::Tie)
        return DecodingCase::Tie;
    if (analysis.detection == Detection::Undetected)
        return DecodingCase::Unnoticed;
    return analysis.correction == Correction::ToSent ? DecodingCase::Corrected : DecodingCase::WrongDigit;
}

// One digit of the pair, drawn, is the one sent: the dots on which it differs from the other.
std::vector<int> drawSentDigit(Exercise& task, DigitPair pair, RandomSource& random)
{
    const bool fromFirst = random.below(2) == 0;
    task.sentDigit = fromFirst ? pair.first : pair.second;
    const Glyph& toward = task.font[fromFirst ? pair.second : pair.first];
    std::vector<int> differing;
    for (int dot = 0; dot < GlyphDots; ++dot)
        if (task.font[task.sentDigit][dot] != toward[dot])
            differing.push_back(dot);
    return differing;
}

// Version 1: half the words have 1 to 3 dots flipped anywhere, which nearly always decode
// right; the other half flip the dots on the way to a digit at most 3 away (another code word
// arrives) or half the way to one at an even distance up to 6 (a word between the two).
void makeFirstVersionWord(Exercise& task, RandomSource& random)
{
    const int mode = int(random.below(4));
    if (mode < 2) {
        task.sentDigit = int(random.below(DigitCount));
        task.received = task.font[task.sentDigit];
        for (const int dot : drawDistinct(random, GlyphDots, 1 + int(random.below(3))))
            task.received[dot] ^= 1;
    } else {
        const bool halfway = mode == 3;
        std::vector<DigitPair> near;
        for (const DigitPair pair : allPairs()) {
            const int d = wordDistance(task.font[pair.first], task.font[pair.second]);
            if (halfway ? d % 2 == 0 && d / 2 <= 3 : d <= 3)
                near.push_back(pair);
        }
        const DigitPair pair = near[random.below(std::uint32_t(near.size()))];
        const std::vector<int> differing = drawSentDigit(task, pair, random);
        const int flips = halfway ? int(differing.size()) / 2 : int(differing.size());
        task.received = task.font[task.sentDigit];
        for (const int i : drawDistinct(random, int(differing.size()), flips))
            task.received[differing[std::size_t(i)]] ^= 1;
    }
    const ReceivedAnalysis analysis = analyseReceived(task.font, task.sentDigit, task.received);
    task.noticed = analysis.detection == Detection::Detected;
    if (analysis.detection == Detection::Undetected)
        task.decodesTo = DecodesUnnoticed;
    else if (analysis.correction == Correction::Tie)
        task.decodesTo = DecodesToTie;
    else
        task.decodesTo = analysis.nearest.front();
}

// From version 2 the case is drawn first, in equal shares, and then a word of that case: 1 to
// 3 dots of the sent digit flipped, mostly on the way to a digit near it.
void makeWordOfDrawnCase(Exercise& task, RandomSource& random)
{
    const auto wanted = DecodingCase(random.below(4));
    std::vector<DigitPair> near;
    for (const DigitPair pair : allPairs())
        if (wordDistance(task.font[pair.first], task.font[pair.second]) <= 6)
            near.push_back(pair);
    for (;;) {
        const DigitPair pair = near[random.below(std::uint32_t(near.size()))];
        std::vector<int> dots = drawSentDigit(task, pair, random);
        // A corrected word has its flips anywhere.
        if (wanted == DecodingCase::Corrected) {
            dots.resize(GlyphDots);
            for (int dot = 0; dot < GlyphDots; ++dot)
                dots[std::size_t(dot)] = dot;
        }
        const int flips = 1 + int(random.below(std::uint32_t(std::min<std::size_t>(3, dots.size()))));
        task.received = task.font[task.sentDigit];
        for (const int i : drawDistinct(random, int(dots.size()), flips))
            task.received[dots[std::size_t(i)]] ^= 1;
        const ReceivedAnalysis analysis = analyseReceived(task.font, task.sentDigit, task.received);
        if (decodingCaseOf(analysis) != wanted)
            continue;
        task.decodesTo = wanted == DecodingCase::Tie ? DecodesToTie : analysis.nearest.front();
        task.noticed = analysis.detection == Detection::Detected;
        return;
    }
}

} // namespace

void makeDecoding(Exercise& task, RandomSource& random)
{
    task.font = programFont();
    task.digits.resize(DigitCount);
    for (int digit = 0; digit < DigitCount; ++digit)
        task.digits[digit] = digit;
    if (task.version == 1)
        makeFirstVersionWord(task, random);
    else
        makeWordOfDrawnCase(task, random);
}

} // namespace tochkomer
