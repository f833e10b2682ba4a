// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/code_analysis.h"
#include "engine/code/distance_table_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tochkomer {
namespace {

// Checks the distances between the ten digit words of a font and what they mean for a receiver:
// how many flipped dots can be noticed or put right, and what verdict a given received word gets.
// The tests set known figures of the program's font, named here, beside a made-up font of distance
// three, because the former corrects no error for certain and the latter corrects any single one.
// analyseCode looks at the font alone, while analyseReceived also needs the sent digit and the
// word that arrived. Both read their fonts without state shared between tests.
constexpr const Font& ProgramFont = Glyphs;

// The all-dark word for 0 and, for each other digit, three dots of its own: every pair with 0
// is 3 apart, every other pair 6.
Font distanceThreeFont()
{
    // The braces clear every dot, which digit 0 relies on. Digit 1 then gets dots 0 to 2 and digit
    // 9 dots 24 to 26, so the triples never overlap and the last eight dots stay dark in all
    // words.
    Font font{};
    for (int digit = 1; digit < DigitCount; ++digit)
        for (int i = 0; i < 3; ++i)
            font[digit][(digit - 1) * 3 + i] = 1;
    return font;
}

// The word is passed by value, so the font it came from stays unchanged. Naming a dot twice would
// flip it back.
Glyph flipped(Glyph word, std::initializer_list<int> dots)
{
    for (int dot : dots)
        word[dot] ^= 1;
    return word;
}

TEST(CodeAnalysis, TheProgramsFontHasTheKnownTable)
{
    const CodeAnalysis code = analyseCode(ProgramFont);
    EXPECT_EQ(code.distances[0][1], 20);
    EXPECT_EQ(code.distances[1][0], 20);
    EXPECT_EQ(code.distances[3][8], 3);
    EXPECT_EQ(code.distances[1][4], 21);
    int largest = 0;
    for (int a = 0; a < DigitCount; ++a) {
        EXPECT_EQ(code.distances[a][a], 0);
        for (int b = 0; b < DigitCount; ++b)
            largest = std::max(largest, code.distances[a][b]);
    }
    EXPECT_EQ(largest, 21);
    EXPECT_EQ(code.minimum, 2);
    // Each pair has its lower digit first, and the pairs come in ascending order. The vector
    // comparison depends on both.
    EXPECT_EQ(code.closestPairs, (std::vector<DigitPair>{{6, 8}, {8, 9}}));
    // With two dots between the closest words, one flip can't reach another word and is noticed,
    // but it may stop halfway between two digits, so no correction is guaranteed.
    EXPECT_EQ(detectableErrors(code.minimum), 1);
    EXPECT_EQ(correctableErrors(code.minimum), 0);
}

TEST(CodeAnalysis, TheTableAsTextHasAHeaderARowPerDigitAndAnEmptyDiagonal)
{
    const std::string text = distanceTableText(analyseCode(ProgramFont).distances, ',');
    std::vector<std::string> lines;
    // Takes the text apart by its newlines, stepping past each one. A last line without a newline
    // fails the ASSERT instead of being taken as complete.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "every line ends in a newline";
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], ",0,1,2,3,4,5,6,7,8,9");
    // The label 0, an empty cell for 0 against itself, then the distances 20 to digit 1 and 12 to
    // digit 2.
    EXPECT_EQ(lines[1].substr(0, 8), "0,,20,12");
    EXPECT_EQ(lines[10].substr(lines[10].size() - 3), ",2,") << "9-8 at 2, then the empty 9-9";
    EXPECT_EQ(distanceTableText(analyseCode(ProgramFont).distances, '\t').substr(0, 4), "\t0\t1");
}

TEST(CodeAnalysis, WhatADistanceDetectsAndCorrects)
{
    struct Case {
        int distance, detects, corrects;
    };
    // A distance d detects d - 1 errors and corrects half of that, rounded down: 4 gives 3 and 1.
    // Distance 0 must give 0 and not -1.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 1, 0}, Case{3, 2, 1}, Case{4, 3, 1}, Case{5, 4, 2}}) {
        EXPECT_EQ(detectableErrors(c.distance), c.detects) << "d = " << c.distance;
        EXPECT_EQ(correctableErrors(c.distance), c.corrects) << "d = " << c.distance;
    }
}

TEST(CodeAnalysis, IdenticalWordsGiveDistanceZero)
{
    Font font = ProgramFont;
    font[3] = font[8];
    const CodeAnalysis code = analyseCode(font);
    EXPECT_EQ(code.minimum, 0);
    // The pairs at distance 2 drop out of the list, since only those at the new minimum count as
    // closest.
    EXPECT_EQ(code.closestPairs, (std::vector<DigitPair>{{3, 8}}));
}

TEST(CodeAnalysis, ADistanceThreeFontCorrectsOneError)
{
    const Font font = distanceThreeFont();
    const CodeAnalysis code = analyseCode(font);
    EXPECT_EQ(code.minimum, 3);
    // These are the nine pairs with digit 0; all the others are 6 apart.
    EXPECT_EQ(code.closestPairs.size(), 9u);
    EXPECT_EQ(correctableErrors(code.minimum), 1);
    for (int sent = 0; sent < DigitCount; ++sent) {
        for (int dot = 0; dot < GlyphDots; ++dot) {
            // One flip leaves the word 1 from the sent digit and at least 2 from the rest, so the
            // sent digit is the only nearest. All 350 flips are tried, including those of dots
            // that no word lights.
            const ReceivedAnalysis received = analyseReceived(font, sent, flipped(font[sent], {dot}));
            EXPECT_EQ(received.correction, Correction::ToSent) << "digit " << sent << ", dot " << dot;
        }
    }
}

TEST(CodeAnalysis, VerdictsOnAReceivedWord)
{
    // 6 and 8 differ only at dots 14 and 15 (row 2 column 4, row 3 column 0).
    struct Case {
        const char* what;
        // A reference, so the font must outlive the cases; that is why the distance-three font
        // gets a named variable before the array.
        const Font& font;
        int sent;
        Glyph received;
        Detection detection;
        // Also NotNeeded when the errors go undetected: the received word is itself a digit's
        // word, so nothing calls for a correction.
        Correction correction;
        // All digits at the smallest distance, in ascending order. With dot 14 of 8 flipped, both
        // 6 and 8 are one dot away, which makes the tie.
        std::vector<int> nearest;
        int flippedDots;
    };
    const Font three = distanceThreeFont();
    const Case cases[] = {
        {"no error", ProgramFont, 8, ProgramFont[8], Detection::NoError, Correction::NotNeeded, {8}, 0},
        {"one flip of 8 away from 6 and 9", ProgramFont, 8, flipped(ProgramFont[8], {0}), Detection::Detected,
         Correction::ToSent, {8}, 1},
        {"one flip of 8 halfway to 6", ProgramFont, 8, flipped(ProgramFont[8], {14}), Detection::Detected,
         Correction::Tie, {6, 8}, 1},
        {"8 turned into 6", ProgramFont, 8, ProgramFont[6], Detection::Undetected, Correction::NotNeeded, {6}, 2},
        {"8 turned into 6 and one more", ProgramFont, 8, flipped(ProgramFont[6], {0}), Detection::Detected,
         Correction::ToOtherDigit, {6}, 3},
        {"two flips toward 1 in a distance-three code", three, 0, flipped(three[0], {0, 1}), Detection::Detected,
         Correction::ToOtherDigit, {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReceivedAnalysis received = analyseReceived(c.font, c.sent, c.received);
        EXPECT_EQ(received.detection, c.detection);
        EXPECT_EQ(received.correction, c.correction);
        EXPECT_EQ(received.nearest, c.nearest);
        EXPECT_EQ(received.flippedDots, c.flippedDots);
        // The distances are measured from the received word, not the sent one, and must be filled
        // in for every digit whatever the verdict.
        for (int digit = 0; digit < DigitCount; ++digit)
            EXPECT_EQ(received.distances[digit], wordDistance(c.font[digit], c.received)) << "digit " << digit;
    }
}

} // namespace
} // namespace tochkomer
