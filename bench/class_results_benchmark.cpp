// SPDX-License-Identifier: GPL-3.0-or-later
// A large school's results files read from disk, every task checked again, and the class
// counted: what "Итоги класса" does when a teacher opens a folder of them, with the heap that
// the class then keeps (the files' results and the overview the window shows).
#include "class_folder.h"

#include "engine/tasks/class_files.h"
#include "engine/tasks/exercise_results.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace tochkomer;
using bench::writeClass;

std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void BM_ClassResults(benchmark::State& bench)
{
    const int files = int(bench.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tochkomer-class-bench";
    const std::vector<std::filesystem::path> paths = writeClass(folder, files);
    std::size_t kept = 0;
    for (auto _ : bench) {
        const std::size_t before = mallinfo2().uordblks;
        {
            ClassFiles read;
            for (const auto& path : paths)
                read.put(path.string(), {}, resultsOfFile(path.filename().string(), bytesOf(path)));
            const auto overview = read.overview();
            kept = mallinfo2().uordblks - before;
            benchmark::DoNotOptimize(overview);
        }
    }
    std::filesystem::remove_all(folder);
    bench.counters["files"] = files;
    bench.counters["heap_kept_bytes"] = double(kept);
    bench.counters["heap_per_student_bytes"] = double(kept) / files;
}

// A class counted again after one more file arrives: only that file is read.
void BM_ClassOneFileMore(benchmark::State& bench)
{
    const int files = int(bench.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tochkomer-class-bench-more";
    const std::vector<std::filesystem::path> paths = writeClass(folder, files);
    ClassFiles read;
    for (const auto& path : paths)
        read.put(path.string(), {}, resultsOfFile(path.filename().string(), bytesOf(path)));
    const std::string last = bytesOf(paths.back());
    for (auto _ : bench) {
        read.put("arrived.csv", {}, resultsOfFile("arrived.csv", last));
        benchmark::DoNotOptimize(read.overview());
    }
    std::filesystem::remove_all(folder);
    bench.counters["files"] = files;
}

BENCHMARK(BM_ClassResults)->Name("Class results/files read and checked again")->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassOneFileMore)->Name("Class results/one file more, class counted again")->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
