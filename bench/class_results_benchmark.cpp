// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand students' results files read from disk, every task checked again, and the class
// counted: what "Итоги класса" does when a teacher opens a folder of a large school's files.
#include "engine/tasks/class_results.h"
#include "engine/tasks/exercise_results.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace tochkomer;

constexpr int Files = 1000;

// A run with every task answered right but every fourth one answered with nothing.
std::string resultsOf(int variant)
{
    ExerciseSession session(variant, FirstLevel);
    for (int i = 0; !session.finished(); ++i)
        session.answer(i % 4 == 3 ? ExerciseAnswer{} : rightAnswer(session.current()), 9.5);
    return resultsCsv("Ученик " + std::to_string(variant), session);
}

void BM_ClassResults(benchmark::State& bench)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tochkomer-class-bench";
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < Files; ++i) {
        paths.push_back(folder / ("ученик " + std::to_string(i) + ".csv"));
        std::ofstream(paths.back(), std::ios::binary) << resultsOf(1 + i * 97 % LastVariant);
    }
    for (auto _ : bench) {
        std::vector<StudentResults> students;
        std::vector<UnreadFile> unread;
        for (const auto& path : paths) {
            std::ifstream file(path, std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            const auto content = readResultsFile(bytes.str());
            if (const auto* read = std::get_if<ResultsFileContent>(&content))
                students.push_back(recheckResults(path.filename().string(), *read));
            else
                unread.push_back({path.filename().string(), std::get<ResultsFileFault>(content)});
        }
        benchmark::DoNotOptimize(classOverview(std::move(students), std::move(unread)));
    }
    std::filesystem::remove_all(folder);
    bench.counters["files"] = Files;
}

BENCHMARK(BM_ClassResults)->Name("Class results/1000 files read and checked again")->Unit(benchmark::kMillisecond);

} // namespace
