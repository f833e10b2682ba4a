// SPDX-License-Identifier: GPL-3.0-or-later
// How long the program stops answering while "Итоги класса" reads a large class, and while it
// writes the class's report: the longest gap between the ticks of a 10 ms timer on the window's
// thread, which the reading and the report leave alone on threads of their own.
#include "class_folder.h"

#include "class_results/class_results_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace tochkomer;

// Runs the window's thread until `done` is emitted; the longest gap between two ticks, in ms.
template <class Signal>
qint64 longestPauseUntil(ClassResultsWindow& window, Signal done, const auto& start)
{
    QEventLoop loop;
    QObject::connect(&window, done, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    tick.start();
    start();
    loop.exec();
    return std::max(longest, clock.elapsed() - last);
}

void BM_ClassWindowReading(benchmark::State& state)
{
    const int files = int(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tochkomer-class-window-bench";
    bench::writeClass(folder, files);
    qint64 longest = 0;
    for (auto _ : state) {
        ClassResultsWindow window;
        window.show();
        QCoreApplication::processEvents();
        longest = std::max(longest, longestPauseUntil(window, &ClassResultsWindow::classRead, [&] {
                               window.openPaths({QString::fromStdString(folder.string())});
                           }));
    }
    std::filesystem::remove_all(folder);
    state.counters["files"] = files;
    state.counters["longest_pause_ms"] = double(longest);
}

void BM_ClassWindowReport(benchmark::State& state)
{
    const int files = int(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tochkomer-class-report-bench";
    bench::writeClass(folder, files);
    ClassResultsWindow window;
    window.show();
    longestPauseUntil(window, &ClassResultsWindow::classRead,
                      [&] { window.openPaths({QString::fromStdString(folder.string())}); });
    const QString report = QString::fromStdString((folder / "отчёт.pdf").string());
    qint64 longest = 0;
    for (auto _ : state)
        longest = std::max(longest, longestPauseUntil(window, &ClassResultsWindow::reportWritten,
                                                      [&] { window.saveReport(report); }));
    std::filesystem::remove_all(folder);
    state.counters["files"] = files;
    state.counters["longest_pause_ms"] = double(longest);
}

BENCHMARK(BM_ClassWindowReading)->Name("Class window/longest pause while a class is read")->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClassWindowReport)->Name("Class window/longest pause while the report is written")->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
