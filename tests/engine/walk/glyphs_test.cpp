// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/walk/comparison_state.h"
#include "engine/walk/glyphs.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tochkomer {
namespace {

// Dots are stored as 0 or 1, so their sum is the number lit.
int litDots(int digit)
{
    int lit = 0;
    for (std::uint8_t dot : Glyphs[digit])
        lit += dot;
    return lit;
}

// Counts the dots in which two digits differ. It is worked out straight from Glyphs, apart from
// the walk's own counting.
int distance(int a, int b)
{
    int differing = 0;
    for (int i = 0; i < GlyphDots; ++i)
        differing += Glyphs[a][i] != Glyphs[b][i];
    return differing;
}

TEST(Glyphs, LitDotsPerDigit)
{
    const int expected[DigitCount] = {16, 12, 14, 14, 13, 17, 17, 11, 17, 17};
    for (int d = 0; d < DigitCount; ++d)
        EXPECT_EQ(litDots(d), expected[d]) << "digit " << d;
}

TEST(Glyphs, DistancesBetweenDigits)
{
    struct Case {
        int a, b, distance;
    };
    const Case cases[] = {{0, 1, 20}, {0, 2, 12}, {0, 3, 6}, {0, 6, 5}, {3, 8, 3},
                          {6, 8, 2},  {8, 9, 2},  {1, 4, 21}};
    for (const Case& c : cases)
        EXPECT_EQ(distance(c.a, c.b), c.distance) << c.a << "-" << c.b;
}

TEST(Glyphs, CodeDistanceIsTwoReachedOnlyBySixEightAndEightNine)
{
    // The starting values lie outside the possible range of 0 to GlyphDots, so the first pair
    // replaces both.
    int smallest = GlyphDots + 1;
    int largest = -1;
    std::set<std::pair<int, int>> closest;
    for (int a = 0; a < DigitCount; ++a) {
        // Starting b above a visits each pair once, 45 in all, and keeps the smaller digit first,
        // as the expected set is written.
        for (int b = a + 1; b < DigitCount; ++b) {
            const int d = distance(a, b);
            // The set is cleared on a new smallest and added to on a tie, and smallest is updated
            // only afterwards. So 6-8 at distance 2 throws out the pairs found at 3, and 8-9, also
            // at 2, joins it.
            if (d < smallest)
                closest.clear();
            if (d <= smallest)
                closest.insert({a, b});
            smallest = std::min(smallest, d);
            largest = std::max(largest, d);
        }
    }
    EXPECT_EQ(smallest, 2);
    EXPECT_EQ(closest, (std::set<std::pair<int, int>>{{6, 8}, {8, 9}}));
    EXPECT_EQ(largest, 21);
}

TEST(Glyphs, ShapesOfSomeDigits)
{
    // Top-left dot dark in 0, lit in 4, 5 and 7; the bottom row of 1 is all lit.
    EXPECT_EQ(dotOf(0, 0, 0), 0);
    EXPECT_EQ(dotOf(4, 0, 0), 1);
    EXPECT_EQ(dotOf(5, 0, 0), 1);
    EXPECT_EQ(dotOf(7, 0, 0), 1);
    for (int c = 0; c < GlyphColumns; ++c)
        EXPECT_EQ(dotOf(1, 6, c), 1);
    EXPECT_EQ(dotOf(1, 1, 1), 1); // the flag of the 1
    EXPECT_EQ(dotOf(1, 1, 3), 0);
}

TEST(Glyphs, DotIndexIsRowMajorFromOne)
{
    // The index is row * 5 + column + 1, so row 6, column 4 gives 6 * 5 + 4 + 1 = 35. It starts
    // from 1, unlike the positions in Glyphs.
    EXPECT_EQ(dotIndex(0, 0), 1);
    EXPECT_EQ(dotIndex(0, 4), 5);
    EXPECT_EQ(dotIndex(1, 0), 6);
    EXPECT_EQ(dotIndex(6, 4), 35);
    for (int r = 0; r < GlyphRows; ++r) {
        for (int c = 0; c < GlyphColumns; ++c) {
            const DotIndex k = dotIndex(r, c);
            // rowOf and columnOf must undo dotIndex for every dot, and both forms of dotOf must
            // read the same one.
            EXPECT_EQ(rowOf(k), r);
            EXPECT_EQ(columnOf(k), c);
            for (int d = 0; d < DigitCount; ++d)
                EXPECT_EQ(dotOf(d, k), dotOf(d, r, c));
        }
    }
}

TEST(DifferenceMatrix, IsStoredColumnByColumn)
{
    // An entry sits at column * 7 + row, the other way round from the glyphs' row order: row 0,
    // column 1 is entry 7, and row 3, column 4 is entry 31.
    DifferenceMatrix m;
    m.at(6, 0) = 1;
    m.at(0, 1) = 1;
    m.at(3, 4) = 1;
    EXPECT_EQ(m.entries[6], 1);
    EXPECT_EQ(m.entries[7], 1);
    EXPECT_EQ(m.entries[4 * 7 + 3], 1);
    // Three marks in total show that no write landed on a second entry.
    int marked = 0;
    for (std::uint8_t e : m.entries)
        marked += e;
    EXPECT_EQ(marked, 3);
}

} // namespace
} // namespace tochkomer
