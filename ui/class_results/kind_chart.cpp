// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/kind_chart.h"

#include "engine/tasks/exercise_texts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

#include <array>

namespace tochkomer {

namespace {

QColor outcomeColour(TaskOutcome outcome)
{
    switch (outcome) {
    case TaskOutcome::Right: return QColor(0x2e, 0x7d, 0x32);
    case TaskOutcome::Half: return QColor(0xf9, 0xa8, 0x25);
    case TaskOutcome::Wrong: return QColor(0xc6, 0x28, 0x28);
    case TaskOutcome::Skipped: return QColor(0x9e, 0x9e, 0x9e);
    }
    return Qt::black;
}

} // namespace

void showKindBars(QChart& chart, const ClassOverview& overview)
{
    chart.removeAllSeries();
    // A removed axis is given back to its caller, not deleted.
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart.setLocalizeNumbers(true);
    // No title (the tab says what it is) and thin margins: the room goes to the bars and their names.
    chart.setMargins(QMargins(4, 4, 4, 4));
    chart.legend()->setAlignment(Qt::AlignRight);

    auto* series = new QHorizontalStackedBarSeries;
    int most = 0;
    for (int o = 0; o < TaskOutcomeCount; ++o) {
        const auto outcome = TaskOutcome(o);
        auto* set = new QBarSet(QString::fromStdString(taskOutcomeName(outcome)));
        set->setColor(outcomeColour(outcome));
        set->setBorderColor(outcomeColour(outcome));
        // The first kind at the top, as the table lists them.
        for (int kind = KindCount - 1; kind >= 0; --kind)
            *set << overview.byKind[std::size_t(kind)][std::size_t(o)];
        series->append(set);
    }
    for (const auto& kind : overview.byKind)
        most = std::max(most, kind[0] + kind[1] + kind[2] + kind[3]);
    chart.addSeries(series);

    auto* kinds = new QBarCategoryAxis;
    for (int kind = KindCount - 1; kind >= 0; --kind)
        kinds->append(QString::fromStdString(kindTitle(ExerciseKind(kind + 1))));
    // Whole numbers of tasks, a tick every 1, 2, 5, 10, 20, … so that ten ticks at most.
    int step = 1;
    for (int i = 1, decade = 1; most / step > 10; ++i) {
        if (i % 3 == 0)
            decade *= 10;
        step = decade * std::array{1, 2, 5}[std::size_t(i % 3)];
    }
    auto* counts = new QValueAxis;
    counts->setRange(0, std::max(1, (most + step - 1) / step * step));
    counts->setLabelFormat(QStringLiteral("%.0f"));
    counts->setTickType(QValueAxis::TicksDynamic);
    counts->setTickAnchor(0);
    counts->setTickInterval(step);
    counts->setTitleText(QStringLiteral("заданий"));
    chart.addAxis(kinds, Qt::AlignLeft);
    chart.addAxis(counts, Qt::AlignBottom);
    series->attachAxis(kinds);
    series->attachAxis(counts);
}

} // namespace tochkomer
