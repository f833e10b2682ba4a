// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/walk/comparison_state.h"
#include "support/recording_output.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

using testing::RecordingOutput;
using Kind = RecordingOutput::Kind;

// Puts a state straight at a pair without walking there; the fields not set here keep their
// defaults.
ComparisonState atPair(int first, int second)
{
    ComparisonState s;
    s.FirstDigit = first;
    s.SecondDigit = second;
    return s;
}

TEST(ResetState, RestoresEveryField)
{
    // Each field is given a value other than its starting one, so a field that the reset forgets
    // is caught below.
    ComparisonState s = atPair(5, 7);
    s.StepPos = 36;
    s.PairDistance = 9;
    s.MinDistance = 3;
    s.PairShown = true;
    s.DiffMatrix.at(2, 3) = 1;

    ResetState(s);

    EXPECT_EQ(s.FirstDigit, 0);
    // The walk starts at 0-1, not 0-0, because a digit is not compared with itself.
    EXPECT_EQ(s.SecondDigit, 1);
    EXPECT_EQ(s.StepPos, 0);
    EXPECT_EQ(s.PairDistance, 0);
    EXPECT_EQ(s.MinDistance, UndefinedDistance);
    // The marker for "no minimum yet" is a number greater than any count of differing dots, so the
    // first pair folded replaces it with no special case.
    EXPECT_EQ(UndefinedDistance, 2000000000);
    EXPECT_FALSE(s.PairShown);
    EXPECT_EQ(s.DiffMatrix.entries, DifferenceMatrix{}.entries);
}

TEST(StatusText, ExactToTheCharacter)
{
    struct Case {
        int minimum, count;
        const char* text;
    };
    // The count is passed in apart from the state, whose PairDistance is left at its default here.
    // The step commands depend on this to show a count that is behind the state's own. A minimum
    // of 0 must print as a number, not as undefined.
    const Case cases[] = {
        {UndefinedDistance, 0,
         "Расстояние между данными элементами 0       Минимальное расстояние неопределено"},
        {12, 5, "Расстояние между данными элементами 5       Минимальное расстояние 12"},
        {0, 35, "Расстояние между данными элементами 35       Минимальное расстояние 0"},
        {2, 0, "Расстояние между данными элементами 0       Минимальное расстояние 2"},
    };
    for (const Case& c : cases) {
        ComparisonState s;
        s.MinDistance = c.minimum;
        EXPECT_EQ(StatusText(s, c.count), c.text);

        // ShowStatus has to send the very text StatusText builds, as one event and nothing
        // besides.
        RecordingOutput out;
        ShowStatus(s, c.count, out);
        ASSERT_EQ(out.events.size(), 1u);
        EXPECT_EQ(out.events[0].kind, Kind::Status);
        EXPECT_EQ(out.events[0].text, c.text);
    }
}

TEST(FoldMinimum, OnlyAStrictlySmallerCountWins)
{
    struct Case {
        int pairDistance, minimum, expected;
    };
    // Folding 11 into 12 gives 11, while 12 or 13 leaves 12. A distance of 0 is a real result and
    // wins over both a number and the undefined marker.
    const Case cases[] = {
        {0, UndefinedDistance, 0}, {20, UndefinedDistance, 20}, {12, 12, 12},
        {13, 12, 12},              {11, 12, 11},                {0, 2, 0},
    };
    for (const Case& c : cases) {
        ComparisonState s;
        s.PairDistance = c.pairDistance;
        s.MinDistance = c.minimum;
        FoldMinimum(s);
        EXPECT_EQ(s.MinDistance, c.expected) << c.pairDistance << " into " << c.minimum;
        // Folding only reads the pair's distance; clearing it is left to other steps.
        EXPECT_EQ(s.PairDistance, c.pairDistance);
    }
}

TEST(Advance, MovesToTheNextPairInOrder)
{
    // AdvancePair walks the second digit, then the first; advancing by row goes to the first
    // pair of the next first digit.
    struct Case {
        const char* name;
        // Both ways of advancing share one signature, so one loop can run them through a pointer.
        void (*advance)(ComparisonState&, EngineOutput&);
        int first, second, nextFirst, nextSecond;
    };
    // After a change of first digit the second restarts one above it, so no pair comes twice: 0-9
    // goes to 1-2, not 1-0. By row the second digit does not matter, and both 3-4 and 3-9 go to
    // 4-5.
    const Case cases[] = {
        {"pair", &AdvancePair, 0, 1, 0, 2}, {"pair", &AdvancePair, 0, 9, 1, 2},
        {"pair", &AdvancePair, 3, 5, 3, 6}, {"pair", &AdvancePair, 7, 8, 7, 9},
        {"pair", &AdvancePair, 7, 9, 8, 9}, {"row", &AdvanceRow, 0, 1, 1, 2},
        {"row", &AdvanceRow, 0, 7, 1, 2},   {"row", &AdvanceRow, 3, 4, 4, 5},
        {"row", &AdvanceRow, 3, 9, 4, 5},   {"row", &AdvanceRow, 7, 8, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.first) + "-" + std::to_string(c.second));
        ComparisonState s = atPair(c.first, c.second);
        RecordingOutput out;
        c.advance(s, out);
        EXPECT_EQ(s.FirstDigit, c.nextFirst);
        EXPECT_EQ(s.SecondDigit, c.nextSecond);
        // Moving between pairs is silent; output comes only from the end of the walk.
        EXPECT_TRUE(out.events.empty());
    }
}

TEST(Advance, FromTheLastPairFinishesAndStays)
{
    // 8-9 is the last pair for both ways of advancing, since no digit follows 9 and a row for 9
    // would be empty.
    for (auto advance : {&AdvancePair, &AdvanceRow}) {
        ComparisonState s = atPair(8, 9);
        s.MinDistance = 2;
        s.StepPos = 36;
        s.PairDistance = 2;
        const ComparisonState before = s;
        RecordingOutput out;

        advance(s, out);

        // The message must come before the end of the walk, and it takes its number from
        // MinDistance, set to 2 above.
        ASSERT_EQ(out.events.size(), 2u);
        EXPECT_EQ(out.events[0].kind, Kind::FinalMessage);
        EXPECT_EQ(out.events[0].text, "Минимальное расстояние между элементами в этом наборе 2");
        EXPECT_EQ(out.events[1].kind, Kind::EndWalk);
        EXPECT_EQ(s.FirstDigit, 8);
        EXPECT_EQ(s.SecondDigit, 9);
        // Finishing leaves the position and the distance alone, so a command that wants them
        // cleared has to do it itself.
        EXPECT_EQ(s.StepPos, before.StepPos);
        EXPECT_EQ(s.PairDistance, before.PairDistance);
    }
}

} // namespace
} // namespace tochkomer
