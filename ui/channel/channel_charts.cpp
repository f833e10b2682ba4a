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

QAbstractAxis* probabilityAxis(bool logarithmic)
{
    if (!logarithmic) {
        auto* axis = new QValueAxis;
        axis->setRange(0, MostP);
        axis->setLabelFormat(QStringLiteral("%.1f"));
        axis->setTickCount(6);
        return axis;
    }
    auto* axis = new QCategoryAxis;
    axis->setRange(std::log10(LeastLogarithmicP), std::log10(MostP));
    axis->setStartValue(std::log10(LeastLogarithmicP));
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // A label each power of ten: more would not fit a narrow chart whole.
    for (double p : {0.001, 0.01, 0.1, 0.5})
        axis->append(russian.toString(p, 'g', 3), std::log10(p));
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

void speakRussian(QChart& chart)
{
    // The locale alone changes nothing in the axis numbers; they follow it once localized numbers
    // are switched on.
    chart.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart.setLocalizeNumbers(true);
}

// A colour family a font: blues, reds and oranges, greens; within it, a shade an outcome.
constexpr int FamilyHues[] = {215, 15, 125};
constexpr int OutcomeHueSteps[] = {-30, -15, 0, 15, 30};
constexpr int OutcomeLightness[] = {95, 120, 80, 110, 70};

QColor fontColour(std::size_t font)
{
    return QColor::fromHsl(FamilyHues[font % std::size(FamilyHues)], 200, 100);
}

QColor outcomeColour(std::size_t font, Outcome outcome)
{
    const int hue = (FamilyHues[font % std::size(FamilyHues)] + OutcomeHueSteps[int(outcome)] + 360) % 360;
    return QColor::fromHsl(hue, 210, OutcomeLightness[int(outcome)]);
}

const Qt::PenStyle OutcomePens[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
const QScatterSeries::MarkerShape FontMarkers[] = {QScatterSeries::MarkerShapeCircle,
                                                   QScatterSeries::MarkerShapeRectangle,
                                                   QScatterSeries::MarkerShapeTriangle};
constexpr int MarkedSteps = 25; // a font's marker on its curves every so many steps

void lookAt(QChart& chart, ChartLook look)
{
    QFont text = chart.titleFont();
    text.setPixelSize(look.textPixels() + 2);
    text.setBold(true);
    chart.setTitleFont(text);
    text.setBold(false);
    text.setPixelSize(look.textPixels());
    chart.legend()->setFont(text);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(text);
        axis->setTitleFont(text);
    }
}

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

QString fontMarkerSign(std::size_t font)
{
    const char16_t signs[] = {u'●', u'■', u'▲'};
    return QString(QChar(signs[font % std::size(signs)]));
}

QString fontCurveName(const FontResult& font)
{
    const QString name = QStringLiteral("шрифт %1").arg(QString::fromStdString(font.name));
    return !font.census && font.estimate ? QStringLiteral("%1 — оценка").arg(name) : name;
}

void showTallyBars(QChart& chart, const std::vector<FontResult>& results, ChartLook look)
{
    clear(chart);
    speakRussian(chart);
    // Lying bars, so that each outcome's name has the room to be read whole.
    auto* bars = new QHorizontalBarSeries;
    for (std::size_t f = 0; f < results.size(); ++f) {
        const FontResult& font = results[f];
        auto* set = new QBarSet(QString::fromStdString(font.name));
        set->setColor(fontColour(f));
        set->setBorderColor(fontColour(f));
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
    shares->setTickCount(3);
    shares->setLabelFormat(QStringLiteral("%.0f %"));
    chart.addAxis(outcomes, Qt::AlignLeft);
    chart.addAxis(shares, Qt::AlignBottom);
    bars->attachAxis(outcomes);
    bars->attachAxis(shares);
    // One font needs no legend: the title says what the bars are.
    chart.legend()->setVisible(results.size() > 1);
    chart.legend()->setAlignment(Qt::AlignBottom);
    chart.setMargins(QMargins(2, 2, 2, 2));
    lookAt(chart, look);
}

void showRateCurves(QChart& chart, const std::vector<FontResult>& results, double chosenP, bool logarithmic, ChartLook look)
{
    clear(chart);
    speakRussian(chart);
    // Room on the right for half the last p, which stands at the plot's edge.
    chart.setMargins(QMargins(2, 2, look.textPixels(), 2));
    QAbstractAxis* probability = probabilityAxis(logarithmic);
    probability->setTitleText(QStringLiteral("p — вероятность искажения точки"));
    auto* rate = new QCategoryAxis;
    // Large letters at the ends of the axis need room of their own, off the title and the p axis.
    const double pad = look.large ? 0.4 : 0;
    rate->setRange(SmallestPower - pad, pad);
    rate->setStartValue(SmallestPower);
    // Large letters take every third power, so that none covers the next.
    const int powerStep = look.large ? 3 : 1;
    for (int power = SmallestPower; power <= 0; power += powerStep)
        rate->append(powerLabel(power), power);
    rate->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    rate->setTitleText(QStringLiteral("доля слов"));
    chart.addAxis(probability, Qt::AlignBottom);
    chart.addAxis(rate, Qt::AlignLeft);
    const auto add = [&](QAbstractSeries* series) {
        chart.addSeries(series);
        series->attachAxis(probability);
        series->attachAxis(rate);
    };
    const qreal width = look.lineWidth();
    const qreal markerSize = look.large ? 13 : 8;

    for (std::size_t f = 0; f < results.size(); ++f) {
        const FontResult& font = results[f];
        const auto marker = FontMarkers[f % std::size(FontMarkers)];
        // The rates along the axis, once for all five outcomes: exact once the font's census is
        // taken, estimated until then.
        std::vector<std::pair<double, OutcomeRates>> along;
        for (int step = 0; step <= CurveSteps && (font.census || font.estimate); ++step) {
            const double p = curveProbability(step, logarithmic);
            along.emplace_back(p, font.census ? exactRates(*font.census, p) : estimatedRates(*font.estimate, p).rates);
        }
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const QColor colour = outcomeColour(f, outcome);
            auto* line = new QLineSeries;
            line->setName(outcomeShortName(outcome));
            line->setPen(QPen(colour, width, OutcomePens[o]));
            auto* marks = new QScatterSeries;
            marks->setObjectName(QStringLiteral("CurveMarks"));
            marks->setMarkerShape(marker);
            marks->setMarkerSize(markerSize);
            marks->setColor(colour);
            marks->setBorderColor(colour);
            for (std::size_t step = 0; step < along.size(); ++step) {
                const auto& [p, rates] = along[step];
                if (rates[std::size_t(o)] < SmallestShown)
                    continue;
                line->append(axisValue(p, logarithmic), scaled(rates[std::size_t(o)]));
                if (step % MarkedSteps == std::size_t(o) * MarkedSteps / OutcomeCount)
                    marks->append(axisValue(p, logarithmic), scaled(rates[std::size_t(o)]));
            }
            add(line);
            add(marks);
            hideFromLegend(chart, marks);
            // The outcomes are named once, by the first font's lines; the fonts by their markers.
            if (f > 0)
                hideFromLegend(chart, line);

            auto* points = new QScatterSeries;
            points->setObjectName(QStringLiteral("ExperimentPoints"));
            points->setMarkerShape(marker);
            points->setColor(colour);
            points->setBorderColor(colour);
            points->setMarkerSize(markerSize);
            for (const CurvePoint& point : font.curve) {
                const ShareInterval seen = shareInterval(point.tally.counts[o], point.tally.total());
                if (seen.share < SmallestShown)
                    continue;
                points->append(axisValue(point.flipProbability, logarithmic), scaled(seen.share));
                auto* interval = new QLineSeries;
                interval->setPen(QPen(colour, width / 2));
                interval->append(axisValue(point.flipProbability, logarithmic), scaled(seen.low));
                interval->append(axisValue(point.flipProbability, logarithmic), scaled(seen.high));
                add(interval);
                hideFromLegend(chart, interval);
            }
            add(points);
            hideFromLegend(chart, points);
        }
    }
    // What the fonts' markers, the points, the whiskers and the dashed line mean, as legend
    // entries of their own.
    const auto explain = [&](QAbstractSeries* series, const QString& name) {
        series->setName(name);
        add(series);
    };
    for (std::size_t f = 0; f < results.size(); ++f) {
        auto* font = new QScatterSeries;
        font->setMarkerShape(FontMarkers[f % std::size(FontMarkers)]);
        font->setMarkerSize(markerSize);
        font->setColor(fontColour(f));
        font->setBorderColor(fontColour(f));
        explain(font, fontCurveName(results[f]));
    }
    auto* whiskersMeaning = new QLineSeries;
    whiskersMeaning->setPen(QPen(Qt::darkGray, width / 2));
    explain(whiskersMeaning, QStringLiteral("точки, отрезки — опыт, 95 %"));
    auto* chosen = new QLineSeries;
    chosen->setPen(QPen(Qt::gray, width / 2, Qt::DashDotLine));
    chosen->append(axisValue(chosenP, logarithmic), SmallestPower);
    chosen->append(axisValue(chosenP, logarithmic), 0);
    explain(chosen, QStringLiteral("выбранное p = %1").arg(QLocale(QLocale::Russian).toString(chosenP, 'g', 4)));
    // Each entry drawn as its series is: the outcomes' dashes, the fonts' markers.
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart.legend()->setAlignment(Qt::AlignRight);
    lookAt(chart, look);
}

} // namespace tochkomer
