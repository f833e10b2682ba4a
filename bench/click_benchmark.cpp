// SPDX-License-Identifier: GPL-3.0-or-later
#include "Menu.h"
#include "Unit3.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tochkomer;

// One ">" click on the real main window: the handler and the board's synchronous repaint.
void BM_StepClick(benchmark::State& bench)
{
    constexpr int ClicksBeforeTheEnd = 37 * 45 - 1; // the last would raise the final message
    TForm2 about;
    std::unique_ptr<TForm1> form;
    QPushButton* button = nullptr;
    int clicks = 0;
    const auto freshWindow = [&] {
        form = std::make_unique<TForm1>();
        form->setAboutWindow(about);
        form->show();
        QCoreApplication::processEvents();
        button = form->findChild<QPushButton*>(QStringLiteral("Button1"));
        clicks = 0;
    };
    freshWindow();
    for (auto _ : bench) {
        if (clicks == ClicksBeforeTheEnd) {
            bench.PauseTiming();
            freshWindow();
            bench.ResumeTiming();
        }
        button->click();
        ++clicks;
    }
}
BENCHMARK(BM_StepClick)->Unit(benchmark::kMicrosecond);

} // namespace
