// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_texts.h"

#include "engine/channel/channel_report.h"
#include "engine/common/russian_words.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace tochkomer {

namespace {

// Turns the figures of a channel run into the Russian text of the window. Shares go through
// percent, which rounds to significant digits or, for tiny ones, switches to the "1 из N" form.
// experimentSummary joins each font's simulated shares, the exact or estimated ones and the line
// from theoryStatusText into one paragraph. The functions keep no state between calls, so their
// order does not matter.
constexpr int SignificantDigits = 3;
constexpr double SmallestPercent = 1e-5; // below it, "1 из …"

QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// To its significant digits, the zeros after them dropped: 0,0115; 70,3; 100.
QString significant(double value, int digits)
{
    // The logarithm of zero is minus infinity, which has no int value, so zero is answered before
    // it is taken.
    if (value == 0)
        return QStringLiteral("0");
    // The power of ten of the leading digit: 1 for 70.3 and -2 for 0.0115. With three digits that
    // leaves 1 and 4 decimals. The value must be positive.
    const int magnitude = int(std::floor(std::log10(value)));
    // For large values the count would go below zero: 1234 with three digits gives -1. Held at 0,
    // the whole part is written in full.
    const int decimals = std::max(0, digits - 1 - magnitude);
    QString text = russian().toString(value, 'f', decimals);
    // Only zeros after the decimal point may go; without this check 100 would be cut to 1.
    if (decimals > 0) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(russian().decimalPoint()))
            text.chop(1);
    }
    return text;
}

// "1 из 120 тыс.", "1 из 2,9 млн", "1 из 41 млрд".
QString oneIn(double share)
{
    // The share must be above zero; percent checks that before it calls.
    const double many = 1 / share;
    const struct {
        double size;
        const char* word;
    } scales[] = {{1e12, "трлн"}, {1e9, "млрд"}, {1e6, "млн"}, {1e3, "тыс."}};
    if (many >= 1e15) {
        // Past a thousand trillions, the power of ten: "1 из 6,4·10²²".
        const int power = int(std::floor(std::log10(many)));
        QString exponent;
        // Each digit of the power is an index into the row of superscripts. The power is at least
        // 15 here, so there is no minus sign to handle.
        for (const QChar digit : QString::number(power))
            exponent += QChar(u"⁰¹²³⁴⁵⁶⁷⁸⁹"[digit.unicode() - u'0']);
        return QStringLiteral("1 из %1·10%2").arg(significant(many / std::pow(10.0, power), 2), exponent);
    }
    // The scales run from the largest down, so the first that fits is the right one: 2 900 000
    // passes over 1e12 and 1e9 and becomes "2,9 млн".
    for (const auto& scale : scales)
        if (many >= scale.size)
            return QStringLiteral("1 из %1 %2").arg(significant(many / scale.size, 2), QString::fromUtf8(scale.word));
    return QStringLiteral("1 из %1").arg(significant(many, 2));
}

} // namespace

QString outcomeTitle(Outcome outcome)
{
    return QString::fromUtf8(outcomeName(outcome));
}

QString percent(double share)
{
    if (share > 0 && share < SmallestPercent)
        return oneIn(share);
    return significant(100 * share, SignificantDigits) + QStringLiteral("\u00A0%") /* one figure, never two lines */;
}

QString theoryStatusText(const FontResult& font, const FontTheory& theory)
{
    if (font.exact)
        return {};
    const QString name = QString::fromStdString(font.name);
    // Rounded down to a tenth of a percent, so that an unfinished count never reads as 100: 0.9996
    // gives 99.9.
    const QString done = significant(std::floor(theory.done * 1000) / 10, 3);
    switch (theory.count) {
    case FontTheory::Count::Counting:
        // All three values go in with one call, so a percent sign and digit inside a font's name
        // are not taken for a placeholder. The lone percent sign before the third placeholder
        // stays in the text.
        return QStringLiteral("Точные доли для шрифта %1 считаются всеми ядрами: готово %2 %%3.")
            .arg(name, done, font.estimated ? QStringLiteral(", пока показана оценка") : QString());
    case FontTheory::Count::Stopped:
        return QStringLiteral("Подсчёт точных долей для шрифта %1 остановлен на %2 %%3; кнопка «Считать дальше» "
                              "продолжит его с того же места.")
            .arg(name, done, font.estimated ? QStringLiteral(", показана оценка") : QString());
    case FontTheory::Count::NotBegun:
    case FontTheory::Count::Done:
        break;
    }
    if (font.estimated)
        return QStringLiteral("Для шрифта %1 показана оценка долей по формуле; точный подсчёт начнётся, когда шрифт "
                              "перестанет меняться.")
            .arg(name);
    return QStringLiteral("Доли по формуле для шрифта %1 оцениваются.").arg(name);
}

QString experimentSummary(const std::vector<FontResult>& results, const std::vector<FontTheory>& theories,
                          const ChannelRun& run, bool live)
{
    QStringList parts;
    for (std::size_t f = 0; f < results.size(); ++f) {
        const FontResult& font = results[f];
        QStringList outcomes;
        const std::uint64_t total = font.tally.total();
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const ShareInterval seen = shareInterval(font.tally.counts[o], total);
            QString item = QStringLiteral("%1 — %2").arg(outcomeTitle(outcome).toLower(), percent(seen.share));
            if (font.exact)
                item += QStringLiteral(" (по формуле %1)").arg(percent((*font.exact)[std::size_t(o)]));
            else if (font.estimated)
                item += QStringLiteral(" (по оценке %1)").arg(percent(font.estimated->rates[std::size_t(o)]));
            outcomes += item;
        }
        parts += QStringLiteral("Шрифт %1, передано %2: %3.")
                     .arg(QString::fromStdString(font.name), QString::fromStdString(countOf(qint64(total), Words)),
                          outcomes.join(QStringLiteral("; ")));
        // There may be fewer theories than results; a font without one simply gets no status line.
        if (f < theories.size())
            if (const QString status = theoryStatusText(font, theories[f]); !status.isEmpty())
                parts += status;
    }
    const QString head = live ? QStringLiteral("Проба при p = %1, зерно %2 (для точных итогов нажмите «Передать»). ")
                              : QStringLiteral("При p = %1, зерно %2. ");
    // The placeholders are filled before the parts are appended, so the percent signs in the parts
    // are never read as placeholders.
    return head.arg(russian().toString(run.flipProbability, 'g', 4)).arg(run.seed) + parts.join(u' ');
}

QString stoppedRunText(std::uint64_t wordsSent)
{
    return QStringLiteral("Передача остановлена: к этому времени передано %1. Итоги ниже — прежние.")
        .arg(QString::fromStdString(countOf(qint64(wordsSent), Words)));
}

} // namespace tochkomer
