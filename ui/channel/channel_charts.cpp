// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_charts.h"

#include "engine/channel/channel_report.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QHorizontalBarSeries>
#include <QBarSet>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace tochkomer {

namespace {

// Draws an experiment's results into two charts that the caller owns: bars of the outcome shares
// at one p, and curves of the rates over p. Both entry functions empty the chart first, so they
// can be called on the same chart again after each change. On the curve chart the axes are linear
// in powers of ten: a rate must pass through scaled() and a p through axisValue() before it is
// plotted. The exact lines are computed here from a font's census, while the points and their
// intervals come from simulated tallies.
constexpr double SmallestShown = 1e-9; // the bottom of the logarithmic scale
// Must stay the power of ten of SmallestShown: scaled() stops at the one and the rate axis begins
// at the other, log10(1e-9) = -9.
constexpr int SmallestPower = -9;

// Rates are drawn as their powers of ten, on an axis labelled in plain words.
double scaled(double rate)
{
    // The clamp keeps a rate of 0 from becoming minus infinity: it lands at -9, the bottom of the
    // chart, while 0.01 gives -2.
    return std::log10(std::max(rate, SmallestShown));
}

// Both ends are drawn, so a full curve has 201 points; on the linear axis they stand 0.0025 apart.
constexpr int CurveSteps = 200;
constexpr double LeastLogarithmicP = 0.001; // the left end of the logarithmic p axis
constexpr double MostP = 0.5;

// p along the axis, evenly spaced on it.
double curveProbability(int step, bool logarithmic)
{
    const double share = double(step) / CurveSteps;
    // Equal steps on the logarithmic axis are equal ratios of p: step 100 of 200 gives 0.001 *
    // sqrt(500), about 0.022, where the linear axis gives 0.25.
    return logarithmic ? LeastLogarithmicP * std::pow(MostP / LeastLogarithmicP, share) : MostP * share;
}

// Where p stands on the axis: p itself, or its power of ten (p below the axis's end at the end).
double axisValue(double p, bool logarithmic)
{
    // Without the clamp p = 0 would have no place on the logarithmic axis; with it, it stands at
    // -3, the left end.
    return logarithmic ? std::log10(std::max(p, LeastLogarithmicP)) : p;
}

// The axis comes back without an owner; the caller must hand it to a chart, which then owns it.
QAbstractAxis* probabilityAxis(bool logarithmic)
{
    if (!logarithmic) {
        auto* axis = new QValueAxis;
        axis->setRange(0, MostP);
        axis->setLabelFormat(QStringLiteral("%.1f"));
        // Six ticks over 0 to 0.5 fall on whole tenths, so one decimal in the label is exact.
        axis->setTickCount(6);
        return axis;
    }
    // The range is in powers of ten, from -3 to about -0.3, and the labels give the p they stand
    // for.
    auto* axis = new QCategoryAxis;
    axis->setRange(std::log10(LeastLogarithmicP), std::log10(MostP));
    axis->setStartValue(std::log10(LeastLogarithmicP));
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // The values must rise and the labels must differ, because the axis ignores a category that
    // breaks either rule.
    for (double p : {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5})
        axis->append(russian.toString(p, 'g', 3), std::log10(p));
    // Puts each label at its category's end value; in the middle of the category, "0,01" would
    // stand between 0.005 and 0.01.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// "100 %", …, "0,1 %", "1 из 10 000", …, "1 из млрд": what a 15-year-old reads at once.
QString powerLabel(int power)
{
    // The rate axis asks for powers from -9 to 0, so the default case serves -9.
    switch (power) {
    case 0: return QStringLiteral("100 %");
    case -1: return QStringLiteral("10 %");
    case -2: return QStringLiteral("1 %");
    case -3: return QStringLiteral("0,1 %");
    case -4: return QStringLiteral("1 из 10 000");
    case -5: return QStringLiteral("1 из 100 000");
    case -6: return QStringLiteral("1 из миллиона");
    case -7: return QStringLiteral("1 из 10 млн");
    case -8: return QStringLiteral("1 из 100 млн");
    default: return QStringLiteral("1 из млрд");
    }
}

// Goes index by index with FontPens; the legend loop is bounded by the size of FontPens and reads
// both, so the two must have the same length.
const QString FontLineNames[] = {QStringLiteral("сплошные линии"), QStringLiteral("штриховые линии"),
                                 QStringLiteral("точечные линии")};

void speakRussian(QChart& chart)
{
    // The locale alone changes nothing in the axis numbers; they follow it once localized numbers
    // are switched on.
    chart.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart.setLocalizeNumbers(true);
}

QColor outcomeColour(Outcome outcome)
{
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // an outcome is added.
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
    // The chart deletes its series itself, but removeAxis() gives the axis back to the caller,
    // hence the delete. axes() returns a list of its own, so removing from the chart does not
    // disturb the loop.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

void hideFromLegend(QChart& chart, QAbstractSeries* series)
{
    // The legend makes markers for a series when the chart receives it, so this has an effect only
    // after the series is added.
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
    speakRussian(chart);
    // Lying bars, so that each outcome's name has the room to be read whole.
    auto* bars = new QHorizontalBarSeries;
    for (const FontResult& font : results) {
        auto* set = new QBarSet(QString::fromStdString(font.name));
        // Filled from the last outcome to the first, the same way as the category names below:
        // value and name are paired by position, so both loops must change together.
        for (int o = OutcomeCount - 1; o >= 0; --o)
            *set << 100 * shareInterval(font.tally.counts[o], font.tally.total()).share;
        bars->append(set);
    }
    chart.addSeries(bars);
    auto* outcomes = new QBarCategoryAxis;
    // The first outcome at the top.
    for (int o = OutcomeCount - 1; o >= 0; --o)
        outcomes->append(outcomeShortName(Outcome(o)));
    auto* shares = new QValueAxis;
    shares->setRange(0, 100);
    shares->setLabelFormat(QStringLiteral("%.0f %"));
    // An axis must belong to the chart before a series can be attached to it, so the series and
    // both axes are added first.
    chart.addAxis(outcomes, Qt::AlignLeft);
    chart.addAxis(shares, Qt::AlignBottom);
    bars->attachAxis(outcomes);
    bars->attachAxis(shares);
}

void showRateCurves(QChart& chart, const std::vector<FontResult>& results, double chosenP, bool logarithmic)
{
    clear(chart);
    speakRussian(chart);
    chart.legend()->setAlignment(Qt::AlignRight);
    QAbstractAxis* probability = probabilityAxis(logarithmic);
    probability->setTitleText(QStringLiteral("p — вероятность искажения точки"));
    auto* rate = new QCategoryAxis;
    rate->setRange(SmallestPower, 0);
    rate->setStartValue(SmallestPower);
    // The first label ends where the axis starts, at -9, and the last at 0, which is a rate of 1.
    for (int power = SmallestPower; power <= 0; ++power)
        rate->append(powerLabel(power), power);
    rate->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    rate->setTitleText(QStringLiteral("доля слов"));
    chart.addAxis(probability, Qt::AlignBottom);
    chart.addAxis(rate, Qt::AlignLeft);
    // A series left unattached would be placed by a scale of its own and not by the two axes, so
    // everything drawn here goes through this.
    const auto add = [&](QAbstractSeries* series) {
        chart.addSeries(series);
        series->attachAxis(probability);
        series->attachAxis(rate);
    };

    for (std::size_t f = 0; f < results.size(); ++f) {
        const FontResult& font = results[f];
        // The styles repeat after the third font: a fourth would be solid again.
        const Qt::PenStyle style = FontPens[f % std::size(FontPens)];
        // The exact rates along the axis, once for all five outcomes; none until the font's
        // census is taken.
        std::vector<std::pair<double, OutcomeRates>> along;
        if (font.census)
            for (int step = 0; step <= CurveSteps; ++step) {
                const double p = curveProbability(step, logarithmic);
                along.emplace_back(p, exactRates(*font.census, p));
            }
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            auto* exact = new QLineSeries;
            exact->setName(outcomeShortName(outcome));
            exact->setPen(QPen(outcomeColour(outcome), 2, style));
            // Rates below the scale are left out, not clamped, so a curve ends near the bottom
            // instead of running along it.
            for (const auto& [p, rates] : along)
                if (rates[std::size_t(o)] >= SmallestShown)
                    exact->append(axisValue(p, logarithmic), scaled(rates[std::size_t(o)]));
            add(exact);
            // The colours are named once; a second font's lines differ only in their style.
            if (f > 0)
                hideFromLegend(chart, exact);

            auto* points = new QScatterSeries;
            points->setColor(outcomeColour(outcome));
            points->setBorderColor(outcomeColour(outcome));
            points->setMarkerSize(7);
            // A point whose outcome never occurred is skipped together with its interval.
            for (const CurvePoint& point : font.curve) {
                const ShareInterval seen = shareInterval(point.tally.counts[o], point.tally.total());
                if (seen.share < SmallestShown)
                    continue;
                points->append(axisValue(point.flipProbability, logarithmic), scaled(seen.share));
                // Each interval is a series of its own, since one line series would join them all
                // into a zigzag. A lower end of 0 is drawn down to the bottom of the scale.
                auto* interval = new QLineSeries;
                interval->setPen(QPen(outcomeColour(outcome), 1));
                interval->append(axisValue(point.flipProbability, logarithmic), scaled(seen.low));
                interval->append(axisValue(point.flipProbability, logarithmic), scaled(seen.high));
                add(interval);
                hideFromLegend(chart, interval);
            }
            add(points);
            hideFromLegend(chart, points);
        }
    }
    // What the styles, the points, the whiskers and the dashed line mean, as legend entries of
    // their own.
    const auto explain = [&](QAbstractSeries* series, const QString& name) {
        // Apart from the chosen p, the series passed here hold no points: they exist for their
        // legend entry alone.
        series->setName(name);
        add(series);
    };
    // With one font there are no styles to tell apart.
    if (results.size() > 1)
        for (std::size_t f = 0; f < results.size() && f < std::size(FontPens); ++f) {
            auto* line = new QLineSeries;
            line->setPen(QPen(Qt::darkGray, 2, FontPens[f]));
            explain(line, QStringLiteral("%1 — %2").arg(FontLineNames[f], QString::fromStdString(results[f].name)));
        }
    auto* linesMeaning = new QLineSeries;
    linesMeaning->setPen(QPen(Qt::darkGray, 2));
    explain(linesMeaning, QStringLiteral("линии — по формуле"));
    auto* pointsMeaning = new QScatterSeries;
    pointsMeaning->setColor(Qt::darkGray);
    pointsMeaning->setMarkerSize(7);
    explain(pointsMeaning, QStringLiteral("точки — опыт"));
    auto* whiskersMeaning = new QLineSeries;
    whiskersMeaning->setPen(QPen(Qt::darkGray, 1));
    explain(whiskersMeaning, QStringLiteral("отрезки — 95 % опытов"));
    auto* chosen = new QLineSeries;
    chosen->setPen(QPen(Qt::gray, 1, Qt::DashDotLine));
    // Two points at the same p, from the bottom of the rate axis to its top, make an upright line;
    // a p below 0.001 stands at the left edge of the logarithmic axis.
    chosen->append(axisValue(chosenP, logarithmic), SmallestPower);
    chosen->append(axisValue(chosenP, logarithmic), 0);
    explain(chosen, QStringLiteral("выбранное p = %1").arg(QLocale(QLocale::Russian).toString(chosenP, 'g', 4)));
}

} // namespace tochkomer
