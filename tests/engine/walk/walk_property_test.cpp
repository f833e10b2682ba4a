// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_output.h"
#include "support/state_invariants.h"
#include "support/walk.h"

#include <gtest/gtest.h>

#include <random>

namespace tochkomer {
namespace {

using testing::RecordingOutput;
using testing::Walk;
using Kind = RecordingOutput::Kind;

// Random mixes of the three commands, each walked to its end, with the dot step weighted
// up so that pairs are often left half-compared before another command takes over.
TEST(WalkProperty, AnyMixOfCommandsKeepsTheRecordSoundAndEndsWithTwo)
{
    long commandsRun = 0;
    // Whole walks are run until 100,000 commands are reached in total; the last walk is still
    // played to its end. The seed is traced so that a failing mix can be run again.
    for (unsigned seed = 1; commandsRun < 100'000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // The weights make about 60% dot steps, 30% pair steps and 10% row steps.
        std::discrete_distribution<int> command({6, 3, 1});
        Walk w;
        while (!w.out.finished()) {
            switch (command(random)) {
            case 0: w.dot(); break;
            case 1: w.pair(); break;
            default: w.row(); break;
            }
            ++commandsRun;
            // The state is checked after every command, so a failure points at the command that
            // broke it and not at a later effect.
            const std::string violation = testing::invariantViolation(w.state);
            ASSERT_TRUE(violation.empty()) << violation << " after command " << commandsRun;
            // Caps the events of one walk, so that a walk that goes on emitting without finishing
            // fails here instead of looping forever.
            ASSERT_LT(w.out.events.size(), 100'000u) << "the walk never ends";
        }

        ASSERT_EQ(w.out.count(Kind::FinalMessage), 1);
        ASSERT_EQ(w.out.count(Kind::EndWalk), 1);
        std::size_t finalAt = 0;
        // The search needs no bound, as exactly one final message has just been asserted.
        while (w.out.events[finalAt].kind != Kind::FinalMessage)
            ++finalAt;
        EXPECT_EQ(w.out.events[finalAt].text, "Минимальное расстояние между элементами в этом наборе 2");
        // The end is looked for right after the message and not at the back of the list, because a
        // walk finished by a pair step has a status after it.
        EXPECT_EQ(w.out.events[finalAt + 1].kind, Kind::EndWalk);

        EXPECT_EQ(w.state.FirstDigit, 8);
        EXPECT_EQ(w.state.SecondDigit, 9);
        // Whichever command finishes, the last pair stays in place with its position, distance and
        // marks cleared.
        EXPECT_EQ(w.state.StepPos, 0);
        EXPECT_EQ(w.state.PairDistance, 0);
        EXPECT_EQ(w.state.MinDistance, 2);
        EXPECT_EQ(w.marked(), 0);
    }
}

} // namespace
} // namespace tochkomer
