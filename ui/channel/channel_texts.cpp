// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_texts.h"

#include "engine/channel/channel_report.h"
#include "engine/common/russian_words.h"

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
    return russian.toString(100 * share, 'f', decimals) + QStringLiteral("\u00A0%"); // one figure, never two lines
}

QString experimentSummary(const std::vector<FontResult>& results, const ChannelRun& run, bool live)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QStringList parts;
    for (const FontResult& font : results) {
        QStringList outcomes;
        const std::uint64_t total = font.tally.total();
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const ShareInterval seen = shareInterval(font.tally.counts[o], total);
            QString item = QStringLiteral("%1 — %2").arg(outcomeTitle(outcome).toLower(), percent(seen.share));
            if (font.exact)
                item += QStringLiteral(" (по формуле %1)").arg(percent((*font.exact)[std::size_t(o)]));
            outcomes += item;
        }
        parts += QStringLiteral("Шрифт %1, передано %2: %3.")
                     .arg(QString::fromStdString(font.name), QString::fromStdString(countOf(qint64(total), Words)),
                          outcomes.join(QStringLiteral("; ")));
    }
    const QString head = live ? QStringLiteral("Проба при p = %1, зерно %2 (для точных итогов нажмите «Передать»). ")
                              : QStringLiteral("При p = %1, зерно %2. ");
    return head.arg(russian.toString(run.flipProbability, 'g', 4)).arg(run.seed) + parts.join(u' ');
}

QString stoppedRunText(std::uint64_t wordsSent)
{
    return QStringLiteral("Передача остановлена: к этому времени передано %1. Итоги ниже — прежние.")
        .arg(QString::fromStdString(countOf(qint64(wordsSent), Words)));
}

} // namespace tochkomer
