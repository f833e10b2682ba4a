// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/engine_output.h"
#include "engine/walk/glyphs.h"

#include <array>
#include <cstdint>
#include <string>

namespace tochkomer {

// Stands for a minimum that no finished pair has set yet.
inline constexpr std::int32_t UndefinedDistance = 2000000000;

// The dots found different in the current pair, stored column by column
// (5 columns of 7 entries): the transpose of a glyph's layout.
struct DifferenceMatrix {
    std::array<std::uint8_t, GlyphDots> entries{};

    std::uint8_t& at(int row, int column) { return entries[column * GlyphRows + row]; }
    std::uint8_t at(int row, int column) const { return entries[column * GlyphRows + row]; }
};

// Where the user stands in the walk over the 45 digit pairs.
struct ComparisonState {
    DifferenceMatrix DiffMatrix;
    std::int32_t FirstDigit = 0;
    std::int32_t SecondDigit = 1;
    // 0: no dot stepped yet; 1..35: the DotIndex reached last; 36: the pair is compared whole.
    std::int32_t StepPos = 0;
    std::int32_t PairDistance = 0;
    std::int32_t MinDistance = UndefinedDistance;
    // The pair step has shown this pair whole; its next press moves on.
    bool PairShown = false;
};

inline constexpr std::int32_t PairComparedWhole = GlyphDots + 1;

void ResetState(ComparisonState& state);
void ClearDiff(ComparisonState& state);

std::string StatusText(const ComparisonState& state, int pairCount);
void ShowStatus(const ComparisonState& state, int pairCount, EngineOutput& output);

// The minimum only ever shrinks; an equal count changes nothing.
void FoldMinimum(ComparisonState& state);

// Each moves to the next pair (or the first pair of the next first digit), or finishes
// the walk from the last first digit, leaving the digits as they are.
void AdvancePair(ComparisonState& state, EngineOutput& output);
void AdvanceRow(ComparisonState& state, EngineOutput& output);

std::string FinalMessageText(const ComparisonState& state);
void FinishRun(const ComparisonState& state, EngineOutput& output);

} // namespace tochkomer
