// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the tasks by kind: a bar a kind, the first kind at the top as the table lists them,
// each outcome's count in its part, and a scale of whole tasks a teacher reads at a glance.
#include "class_results/kind_chart.h"
#include "engine/tasks/exercise_texts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QValueAxis>
#include <QTest>

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

template <class Axis>
Axis* axisOf(QChart& chart, Qt::Orientation orientation)
{
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    return axes.size() == 1 ? qobject_cast<Axis*>(axes.front()) : nullptr;
}

TEST(KindChart, EachKindsBarHoldsItsOutcomesTheFirstKindAtTheTop)
{
    ClassOverview overview;
    for (int kind = 0; kind < KindCount; ++kind)
        for (int outcome = 0; outcome < TaskOutcomeCount; ++outcome)
            overview.byKind[std::size_t(kind)][std::size_t(outcome)] = 10 * kind + outcome + 1;
    QChart chart;
    showKindBars(chart, overview);
    showKindBars(chart, overview); // drawn again for a class counted again: the old bars go
    ASSERT_EQ(chart.series().size(), 1);
    auto* bars = qobject_cast<QHorizontalStackedBarSeries*>(chart.series().front());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), TaskOutcomeCount);
    auto* kinds = axisOf<QBarCategoryAxis>(chart, Qt::Vertical);
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->count(), KindCount);
    for (int outcome = 0; outcome < TaskOutcomeCount; ++outcome) {
        QBarSet& set = *bars->barSets()[outcome];
        EXPECT_EQ(set.label().toStdString(), taskOutcomeName(TaskOutcome(outcome)));
        // Right green, half right yellow, wrong red, skipped grey: the colours a teacher reads
        // without the legend.
        const QColor colour = set.color();
        switch (TaskOutcome(outcome)) {
        case TaskOutcome::Right: EXPECT_GT(colour.green(), colour.red() + 40) << "right is not green"; break;
        case TaskOutcome::Half:
            EXPECT_GT(std::min(colour.red(), colour.green()), colour.blue() + 80) << "half right is not yellow";
            break;
        case TaskOutcome::Wrong: EXPECT_GT(colour.red(), colour.green() + 80) << "wrong is not red"; break;
        case TaskOutcome::Skipped: EXPECT_LT(colour.hsvSaturation(), 30) << "skipped is not grey"; break;
        }
        ASSERT_EQ(set.count(), KindCount);
        // Categories go up from the axis' start: the last is drawn at the top.
        for (int kind = 0; kind < KindCount; ++kind) {
            const int place = KindCount - 1 - kind;
            EXPECT_EQ(kinds->at(place).toStdString(), kindTitle(ExerciseKind(kind + 1)));
            EXPECT_EQ(set.at(place), overview.byKind[std::size_t(kind)][std::size_t(outcome)])
                << kindTitle(ExerciseKind(kind + 1)) << ", " << taskOutcomeName(TaskOutcome(outcome));
        }
    }
}

// The scale counts whole tasks, a tick every 1, 2, 5, 10, 20, … so that there are ten ticks at
// most and not many fewer, and it reaches past the longest bar.
TEST(KindChart, TheScaleHasAFewRoundTicksAndHoldsTheLongestBar)
{
    const struct {
        int longest;
        int step;
        int end;
    } cases[] = {{0, 1, 1},     {7, 1, 7},      {10, 1, 10},     {11, 2, 12},      {20, 2, 20},      {22, 5, 25},
                 {50, 5, 50},   {55, 10, 60},   {99, 10, 100},   {110, 20, 120},   {250, 50, 250},   {1101, 200, 1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE("the longest bar " + std::to_string(c.longest));
        ClassOverview overview;
        overview.byKind[2] = {c.longest - c.longest / 2, c.longest / 2, 0, 0};
        overview.byKind[4] = {0, 0, c.longest / 3, 0};
        QChart chart;
        showKindBars(chart, overview);
        auto* counts = axisOf<QValueAxis>(chart, Qt::Horizontal);
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(counts->tickInterval(), c.step);
        EXPECT_EQ(counts->min(), 0);
        EXPECT_EQ(counts->max(), c.end);
        EXPECT_EQ(counts->titleText(), QStringLiteral("заданий")) << "the scale does not say what it counts";
    }
}

// The legend beside the bars, not above them: the bars keep the chart's height at 1024×600.
TEST(KindChart, TheLegendStandsBesideTheBars)
{
    ClassOverview overview;
    overview.byKind[0] = {3, 1, 1, 1};
    QChartView view;
    view.resize(700, 260);
    showKindBars(*view.chart(), overview);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QRectF legend = view.chart()->legend()->geometry(), plot = view.chart()->plotArea();
    EXPECT_GE(legend.left(), plot.right()) << "the legend is not to the right of the bars";
    EXPECT_GT(plot.height(), 0.7 * view.chart()->size().height()) << "the bars lost their height to the legend";
}

} // namespace
} // namespace tochkomer
