// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/code_analysis.h"

#include <algorithm>

namespace tochkomer {

// Measures digit codes by counting the dots in which two glyphs differ. analyseCode compares the
// code words with one another to find the code's distance, and detectableErrors and
// correctableErrors turn such a distance into guarantees. analyseReceived instead compares one
// received word with every code word and classes what became of it. Nothing is kept between calls.
int wordDistance(const Glyph& a, const Glyph& b)
{
    int differing = 0;
    for (int i = 0; i < GlyphDots; ++i)
        differing += a[i] != b[i];
    return differing;
}

CodeAnalysis analyseCode(const Font& font)
{
    CodeAnalysis analysis;
    // One above the largest possible distance, so the first pair compared is sure to set the
    // minimum.
    analysis.minimum = GlyphDots + 1;
    for (int first = 0; first < DigitCount; ++first) {
        for (int second = first + 1; second < DigitCount; ++second) {
            const int d = wordDistance(font[first], font[second]);
            analysis.distances[first][second] = analysis.distances[second][first] = d;
            // A closer pair drops those gathered so far, then passes the next test and is added
            // itself: distances 5, 3, 3 leave the two pairs at 3.
            if (d < analysis.minimum) {
                analysis.minimum = d;
                analysis.closestPairs.clear();
            }
            if (d == analysis.minimum)
                analysis.closestPairs.push_back({first, second});
        }
    }
    return analysis;
}

int detectableErrors(int codeDistance)
{
    // Two digits with the same glyph give distance 0, which must yield 0 and not -1.
    return std::max(codeDistance - 1, 0);
}

int correctableErrors(int codeDistance)
{
    return std::max(codeDistance - 1, 0) / 2;
}

ReceivedAnalysis analyseReceived(const Font& font, int sentDigit, const Glyph& received)
{
    ReceivedAnalysis analysis;
    for (int digit = 0; digit < DigitCount; ++digit)
        analysis.distances[digit] = wordDistance(font[digit], received);
    const int nearest = *std::min_element(analysis.distances.begin(), analysis.distances.end());
    for (int digit = 0; digit < DigitCount; ++digit)
        if (analysis.distances[digit] == nearest)
            analysis.nearest.push_back(digit);
    analysis.flippedDots = analysis.distances[sentDigit];

    // Tested before nearest, which is also 0 when nothing was flipped.
    if (analysis.flippedDots == 0) {
        analysis.detection = Detection::NoError;
    } else if (nearest == 0) {
        analysis.detection = Detection::Undetected;
    } else {
        analysis.detection = Detection::Detected;
        if (analysis.nearest.size() > 1)
            analysis.correction = Correction::Tie;
        else if (analysis.nearest.front() == sentDigit)
            analysis.correction = Correction::ToSent;
        else
            analysis.correction = Correction::ToOtherDigit;
    }
    return analysis;
}

} // namespace tochkomer
