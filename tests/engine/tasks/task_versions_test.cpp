// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace tochkomer {
namespace {

// FNV-1a over what the tasks of a spread of variants ask and their right answers, every level,
// as many tasks as a session reaches: the numbers the generator made, not their words.
std::uint64_t fingerprintOfTasks(int version)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    const auto add = [&](long long number) {
        for (int byte = 0; byte < 8; ++byte)
            hash = (hash ^ ((static_cast<unsigned long long>(number) >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
    };
    const auto addDots = [&](const Glyph& dots) {
        for (const auto dot : dots)
            add(dot);
    };
    for (const int variant : {FirstVariant, 2, 3, 17, 100, 500, 4242, 31337, LastVariant})
        for (int level = FirstLevel; level <= LastLevel; ++level)
            for (int serial = 0; serial < 4; ++serial) {
                const Exercise task = makeExercise(variant, level, serial, version);
                add(int(task.kind));
                for (const Glyph& glyph : task.font)
                    addDots(glyph);
                for (const int digit : task.digits)
                    add(digit);
                for (const long long number : {int(task.power), task.givenDistance, task.givenErrors, task.sentDigit,
                                               task.designDigit, task.target, task.distance, task.detects, task.corrects,
                                               task.decodesTo, (int)task.noticed, task.fewestFlips})
                    add(number);
                addDots(task.received);
                addDots(task.differing);
                for (const DigitPair pair : task.closest) {
                    add(pair.first);
                    add(pair.second);
                }
            }
    return hash;
}

// The tasks a version makes are fixed once it is out: results files and printed cards of that
// version are checked against them. A change to how tasks are made is a new TaskVersion,
// pinned here beside the old ones. Version 1's figure is the one the program of that version
// gave for these variants.
TEST(TaskVersions, TheTasksOfEachVersionStayAsTheyWere)
{
    const std::map<int, std::uint64_t> pinned = {
        {1, 0xc38ce8ad4e3a5b5cULL},
        {2, 0xe4a1a137f82a070aULL},
        {3, 0xcde191a10ca2fac3ULL},
    };
    for (int version = FirstTaskVersion; version <= TaskVersion; ++version) {
        const auto found = pinned.find(version);
        ASSERT_NE(found, pinned.end()) << "version " << version << " has no tasks pinned: pin 0x" << std::hex
                                       << fingerprintOfTasks(version);
        EXPECT_EQ(fingerprintOfTasks(version), found->second)
            << "the tasks of version " << version << " changed (0x" << std::hex << fingerprintOfTasks(version)
            << "): make the change a new TaskVersion, and keep the old one's tasks";
    }
}

} // namespace
} // namespace tochkomer
