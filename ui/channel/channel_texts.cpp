// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_texts.h"

#include "engine/channel/channel_report.h"

#include <QLocale>
#include <QStringList>

namespace tochkomer {

QString outcomeTitle(Outcome outcome)
{
    return QString::fromUtf8(outcomeName(outcome));
}

QString percent(double share)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const int decimals = share == 0 || share >= 0.001 ? 2 : 5;
    return russian.toString(100 * share, 'f', decimals) + QStringLiteral(" %");
}

QString experimentSummary(const std::vector<FontResult>& results, double flipProbability)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QStringList parts;
    for (const FontResult& font : results) {
        QStringList outcomes;
        const std::uint64_t total = font.tally.total();
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const bool decoding = outcome != Outcome::Intact && outcome != Outcome::Undetected;
            const ShareInterval seen = shareInterval(font.tally.counts[o], total);
            QString item = QStringLiteral("%1 — %2").arg(outcomeTitle(outcome).toLower(), percent(seen.share));
            if (!decoding || font.exact.decodingExact())
                item += QStringLiteral(" (по формуле %1)").arg(percent(font.exact.rates[o]));
            outcomes += item;
        }
        parts += QStringLiteral("Шрифт %1, передано %2 слов: %3.")
                     .arg(QString::fromStdString(font.name), russian.toString(qulonglong(total)),
                          outcomes.join(QStringLiteral("; ")));
    }
    return QStringLiteral("При p = %1. ").arg(russian.toString(flipProbability, 'g', 4)) + parts.join(u' ');
}

} // namespace tochkomer
