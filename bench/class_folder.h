// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of a large school's results files, as the class benchmarks read it.
#pragma once

#include "engine/tasks/exercise_results.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tochkomer::bench {

// A run with every task answered right but every fourth one answered with nothing.
inline std::string resultsOf(int variant)
{
    ExerciseSession session(variant, FirstLevel);
    for (int i = 0; !session.finished(); ++i)
        session.answer(i % 4 == 3 ? ExerciseAnswer{} : rightAnswer(session.current()), 9.5);
    return resultsCsv("Ученик " + std::to_string(variant), session);
}

inline std::vector<std::filesystem::path> writeClass(const std::filesystem::path& folder, int files)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < files; ++i) {
        paths.push_back(folder / ("ученик " + std::to_string(i) + ".csv"));
        std::ofstream(paths.back(), std::ios::binary) << resultsOf(1 + i * 97 % LastVariant);
    }
    return paths;
}

} // namespace tochkomer::bench
