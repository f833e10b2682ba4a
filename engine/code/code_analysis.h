// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/glyphs.h"

#include <array>
#include <vector>

namespace tochkomer {

// Ten code words, one per digit, in the glyph layout. The walk always studies the program's
// own font; the code lab studies one the student edits.
using Font = std::array<Glyph, DigitCount>;

// The number of positions at which two words differ.
int wordDistance(const Glyph& a, const Glyph& b);

using DistanceTable = std::array<std::array<int, DigitCount>, DigitCount>;

struct DigitPair {
    int first;
    int second;
    friend bool operator==(DigitPair, DigitPair) = default;
};

// What a code's pairwise distances say about it.
struct CodeAnalysis {
    DistanceTable distances{};          // symmetric, 0 on the diagonal
    int minimum = 0;                    // the code's distance d
    std::vector<DigitPair> closestPairs; // the pairs at distance d, first < second, in walk order
};

CodeAnalysis analyseCode(const Font& font);

// Errors in up to d - 1 dots always turn a code word into a word that is not one (detected);
// errors in up to (d - 1) / 2 dots always leave the sent word the unique nearest (corrected).
int detectableErrors(int codeDistance);
int correctableErrors(int codeDistance);

// What became of a sent code word with some dots flipped on the way.
enum class Detection {
    NoError,    // the received word is the sent one
    Detected,   // it is no code word, so the error shows
    Undetected, // it is another digit's code word: the error cannot show
};

// Nearest-word decoding of the received word.
enum class Correction {
    NotNeeded,        // no error, or one that decoding cannot see
    ToSent,           // the unique nearest word is the sent one
    ToOtherDigit,     // the unique nearest word is another digit's
    Tie,              // several words are nearest: decoding cannot choose
};

struct ReceivedAnalysis {
    std::array<int, DigitCount> distances{}; // to each digit's code word
    std::vector<int> nearest;                // the digits at the smallest distance, ascending
    int flippedDots = 0;                     // distance to the sent word
    Detection detection = Detection::NoError;
    Correction correction = Correction::NotNeeded;
};

ReceivedAnalysis analyseReceived(const Font& font, int sentDigit, const Glyph& received);

} // namespace tochkomer
