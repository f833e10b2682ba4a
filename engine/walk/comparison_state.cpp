// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/walk/comparison_state.h"

namespace tochkomer {

namespace {
// Keeps the running state of the walk over digit pairs: its reset, the smallest distance so far,
// the move to the next pair and the texts sent to the window. A pair's distance has to be folded
// into the minimum before the walk advances, because advancing from the last first digit, 8, ends
// the walk and reports that minimum.
constexpr int LastFirstDigit = DigitCount - 2;
}

void ResetState(ComparisonState& state)
{
    state = ComparisonState{};
}

void ClearDiff(ComparisonState& state)
{
    state.DiffMatrix.entries.fill(0);
}

std::string StatusText(const ComparisonState& state, int pairCount)
{
    std::string text = "Расстояние между данными элементами " + std::to_string(pairCount);
    if (state.MinDistance == UndefinedDistance)
        text += "       Минимальное расстояние неопределено";
    else
        text += "       Минимальное расстояние " + std::to_string(state.MinDistance);
    return text;
}

void ShowStatus(const ComparisonState& state, int pairCount, EngineOutput& output)
{
    output.showStatusText(StatusText(state, pairCount));
}

void FoldMinimum(ComparisonState& state)
{
    // UndefinedDistance exceeds any count of 35 dots, so the first pair folded always replaces it.
    if (state.PairDistance < state.MinDistance)
        state.MinDistance = state.PairDistance;
}

void AdvancePair(ComparisonState& state, EngineOutput& output)
{
    // First digit 8 leaves only the pair 8 and 9, so there is nothing to advance to.
    if (state.FirstDigit == LastFirstDigit) {
        FinishRun(state, output);
        return;
    }
    // Second digits stay above the first, so no pair comes twice: after 3 and 9 comes 4 and 5.
    if (++state.SecondDigit == DigitCount) {
        ++state.FirstDigit;
        state.SecondDigit = state.FirstDigit + 1;
    }
}

void AdvanceRow(ComparisonState& state, EngineOutput& output)
{
    if (state.FirstDigit == LastFirstDigit) {
        FinishRun(state, output);
        return;
    }
    ++state.FirstDigit;
    state.SecondDigit = state.FirstDigit + 1;
}

std::string FinalMessageText(const ComparisonState& state)
{
    // Only reached after a pair has been folded in, so the minimum is a real number.
    return "Минимальное расстояние между элементами в этом наборе " + std::to_string(state.MinDistance);
}

void FinishRun(const ComparisonState& state, EngineOutput& output)
{
    output.showFinalMessage(FinalMessageText(state));
    output.endWalk();
}

} // namespace tochkomer
