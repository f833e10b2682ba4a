// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_charts.h"

#include "engine/channel/channel_report.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>

namespace tochkomer {

namespace {

constexpr double SmallestShown = 1e-9; // the bottom of the logarithmic scale

QColor outcomeColour(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Intact: return QColor(0x2e, 0x7d, 0x32);
    case Outcome::Corrected: return QColor(0x15, 0x65, 0xc0);
    case Outcome::Miscorrected: return QColor(0xc6, 0x28, 0x28);
    case Outcome::Tie: return QColor(0xef, 0x8f, 0x00);
    case Outcome::Undetected: return QColor(0x6a, 0x1b, 0x9a);
    }
    return Qt::black;
}

const Qt::PenStyle FontPens[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

void clear(QChart& chart)
{
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

void hideFromLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

} // namespace

QString outcomeShortName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Intact: return QStringLiteral("без искажений");
    case Outcome::Corrected: return QStringLiteral("исправлена");
    case Outcome::Miscorrected: return QStringLiteral("исправлена неверно");
    case Outcome::Tie: return QStringLiteral("ничья");
    case Outcome::Undetected: return QStringLiteral("не обнаружена");
    }
    return {};
}

void showTallyBars(QChart& chart, const std::vector<FontResult>& results)
{
    clear(chart);
    auto* bars = new QBarSeries;
    for (const FontResult& font : results) {
        auto* set = new QBarSet(QString::fromStdString(font.name));
        for (int o = 0; o < OutcomeCount; ++o)
            *set << 100 * shareInterval(font.tally.counts[o], font.tally.total()).share;
        bars->append(set);
    }
    chart.addSeries(bars);
    auto* outcomes = new QBarCategoryAxis;
    for (int o = 0; o < OutcomeCount; ++o)
        outcomes->append(outcomeShortName(Outcome(o)));
    auto* shares = new QValueAxis;
    shares->setRange(0, 100);
    shares->setLabelFormat(QStringLiteral("%.0f %%"));
    chart.addAxis(outcomes, Qt::AlignBottom);
    chart.addAxis(shares, Qt::AlignLeft);
    bars->attachAxis(outcomes);
    bars->attachAxis(shares);
}

void showRateCurves(QChart& chart, const std::vector<FontResult>& results, double chosenP)
{
    clear(chart);
    auto* probability = new QValueAxis;
    probability->setRange(0, 0.5);
    probability->setTitleText(QStringLiteral("p — вероятность искажения точки"));
    probability->setLabelFormat(QStringLiteral("%.1f"));
    probability->setTickCount(6);
    auto* rate = new QLogValueAxis;
    rate->setBase(10);
    rate->setRange(SmallestShown, 1);
    rate->setLabelFormat(QStringLiteral("%.0e"));
    rate->setTitleText(QStringLiteral("доля слов"));
    chart.addAxis(probability, Qt::AlignBottom);
    chart.addAxis(rate, Qt::AlignLeft);
    const auto add = [&](QAbstractSeries* series) {
        chart.addSeries(series);
        series->attachAxis(probability);
        series->attachAxis(rate);
    };

    for (std::size_t f = 0; f < results.size(); ++f) {
        const FontResult& font = results[f];
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const bool decoding = outcome != Outcome::Intact && outcome != Outcome::Undetected;
            auto* exact = new QLineSeries;
            exact->setName(QStringLiteral("%1 (%2)").arg(outcomeShortName(outcome), QString::fromStdString(font.name)));
            exact->setPen(QPen(outcomeColour(outcome), 2, FontPens[f % std::size(FontPens)]));
            for (int step = 0; step <= 200; ++step) {
                const double p = 0.5 * step / 200;
                const ExactRates at = exactRates(font.code, font.counts, p);
                if (decoding && !at.decodingExact())
                    break;
                if (at.rates[o] >= SmallestShown)
                    exact->append(p, at.rates[o]);
            }
            add(exact);

            auto* points = new QScatterSeries;
            points->setColor(outcomeColour(outcome));
            points->setBorderColor(outcomeColour(outcome));
            points->setMarkerSize(7);
            for (const CurvePoint& point : font.curve) {
                const ShareInterval seen = shareInterval(point.tally.counts[o], point.tally.total());
                if (seen.share < SmallestShown)
                    continue;
                points->append(point.flipProbability, seen.share);
                auto* interval = new QLineSeries;
                interval->setPen(QPen(outcomeColour(outcome), 1));
                interval->append(point.flipProbability, std::max(seen.low, SmallestShown));
                interval->append(point.flipProbability, seen.high);
                add(interval);
                hideFromLegend(chart, interval);
            }
            add(points);
            hideFromLegend(chart, points);
        }
    }
    auto* chosen = new QLineSeries;
    chosen->setPen(QPen(Qt::gray, 1, Qt::DashDotLine));
    chosen->append(chosenP, SmallestShown);
    chosen->append(chosenP, 1);
    add(chosen);
    hideFromLegend(chart, chosen);
}

} // namespace tochkomer
