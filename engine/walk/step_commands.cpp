// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/walk/step_commands.h"

namespace tochkomer {

namespace {

// Carries out the three step commands, by dot, by pair and by row, over one shared
// ComparisonState. Each counts differing dots, folds the count into the minimum, and only then
// advances, since advancing may end the walk and show that minimum. Here the fold also comes
// before PairDistance is zeroed, or the minimum would drop to 0.
void closePair(ComparisonState& state, EngineOutput& output)
{
    state.StepPos = 0;
    FoldMinimum(state);
    state.PairDistance = 0;
    ShowStatus(state, 0, output);
    ClearDiff(state);
    AdvancePair(state, output);
}

void compareNextDot(ComparisonState& state, EngineOutput& output)
{
    ++state.StepPos;
    // Sent before this dot is compared, so the status counts the dots up to the previous one; the
    // 36th step compares nothing and shows the full count.
    ShowStatus(state, state.PairDistance, output);
    if (state.StepPos > GlyphDots)
        return; // every dot of the pair has been compared already
    const int row = rowOf(state.StepPos);
    const int column = columnOf(state.StepPos);
    if (digitsDifferAt(state.FirstDigit, state.SecondDigit, row, column)) {
        ++state.PairDistance;
        state.DiffMatrix.at(row, column) = 1;
    }
}

// Column by column, as the difference matrix is stored; marks the differing dots when asked.
int comparePair(ComparisonState& state, int secondDigit, bool markDifferences)
{
    // Overwrites all 35 entries, so marks left by dot steps don't matter. Digits 8 and 9 differ in
    // two dots, giving 2.
    int distance = 0;
    for (int column = 0; column < GlyphColumns; ++column) {
        for (int row = 0; row < GlyphRows; ++row) {
            std::uint8_t& entry = state.DiffMatrix.at(row, column);
            entry = 0;
            if (digitsDifferAt(state.FirstDigit, secondDigit, row, column)) {
                entry = markDifferences ? 1 : 0;
                ++distance;
            }
        }
    }
    return distance;
}

} // namespace

void StepDot(ComparisonState& state, EngineOutput& output)
{
    state.PairShown = false;
    if (state.StepPos > GlyphDots)
        closePair(state, output);
    else
        compareNextDot(state, output);
}

void StepPair(ComparisonState& state, EngineOutput& output)
{
    if (!state.PairShown) {
        state.PairDistance = comparePair(state, state.SecondDigit, true);
        FoldMinimum(state);
        ShowStatus(state, state.PairDistance, output);
        // Lets a following dot step close this pair instead of counting its dots again.
        state.StepPos = PairComparedWhole;
        state.PairShown = true;
        return;
    }
    ClearDiff(state);
    AdvancePair(state, output);
    state.StepPos = 0;
    state.PairDistance = 0;
    ShowStatus(state, 0, output);
    state.PairShown = false;
}

void StepRow(ComparisonState& state, EngineOutput& output)
{
    state.PairDistance = 0;
    state.StepPos = 0;
    // Starts from the first digit's whole row, wherever SecondDigit stands; pairs already folded
    // in leave the minimum unchanged.
    for (int later = state.FirstDigit + 1; later < DigitCount; ++later) {
        state.PairDistance = comparePair(state, later, false);
        FoldMinimum(state);
        state.PairDistance = 0;
        ShowStatus(state, 0, output);
    }
    AdvanceRow(state, output);
    state.PairShown = false;
}

} // namespace tochkomer
