// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/kind_chart.h"

#include "engine/tasks/exercise_texts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLocale>
#include <QValueAxis>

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
    for (QAbstractAxis* axis : chart.axes())
        chart.removeAxis(axis);
    chart.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart.setLocalizeNumbers(true);
    chart.setTitle(QStringLiteral("Задания по видам: сколько решено верно"));
    chart.legend()->setAlignment(Qt::AlignBottom);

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
    auto* counts = new QValueAxis;
    counts->setRange(0, std::max(most, 1));
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTickCount(std::min(std::max(most, 1), 10) + 1);
    counts->setTitleText(QStringLiteral("заданий"));
    chart.addAxis(kinds, Qt::AlignLeft);
    chart.addAxis(counts, Qt::AlignBottom);
    series->attachAxis(kinds);
    series->attachAxis(counts);
}

} // namespace tochkomer
