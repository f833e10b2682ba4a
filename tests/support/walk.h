// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"
#include "engine/walk/step_commands.h"
#include "support/recording_output.h"

namespace tochkomer::testing {

// A record in its initial state with the commands bound to it, as the main window holds them.
struct Walk {
    ComparisonState state;
    RecordingOutput out{&state};

    void dot(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            StepDot(state, out);
    }
    void pair(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            StepPair(state, out);
    }
    void row(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            StepRow(state, out);
    }
    int marked() const
    {
        int n = 0;
        for (std::uint8_t e : state.DiffMatrix.entries)
            n += e;
        return n;
    }
};

} // namespace tochkomer::testing
