// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/code_lab_texts.h"

#include <QStringList>

namespace tochkomer {

namespace {

// "в 1 точке", "в 2 точках", "в 21 точке".
QString inDots(int n)
{
    const bool one = n % 10 == 1 && n % 100 != 11;
    return QStringLiteral("в %1 %2").arg(n).arg(one ? QStringLiteral("точке") : QStringLiteral("точках"));
}

// "a", "a и b", "a, b и c".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" и ") + items.last();
}

QString digitsListed(const std::vector<int>& digits)
{
    QStringList items;
    for (int digit : digits)
        items += QString::number(digit);
    return listed(items);
}

} // namespace

QString codeSummary(const CodeAnalysis& code)
{
    QStringList pairs;
    for (const DigitPair pair : code.closestPairs)
        pairs += QStringLiteral("%1–%2").arg(pair.first).arg(pair.second);
    const QString reachedBy = pairs.size() == 1 ? QStringLiteral("паре ") : QStringLiteral("парах ");
    if (code.minimum == 0) {
        return QStringLiteral("Расстояние кода d = 0: одинаковые кодовые слова у цифр %1, и код не может "
                              "их различить. Он не обнаруживает и не исправляет ни одной ошибки.")
            .arg(listed(pairs).replace(u'–', QStringLiteral(" и ")));
    }
    const int detects = detectableErrors(code.minimum);
    const int corrects = correctableErrors(code.minimum);
    const QString detection = detects == 0 ? QStringLiteral("не обнаруживает наверняка ни одной ошибки")
                                           : QStringLiteral("всегда обнаруживает ошибки не более чем ") + inDots(detects) +
                                                 QStringLiteral(" (d − 1)");
    const QString correction = corrects == 0 ? QStringLiteral("не может наверняка исправить ни одной")
                                             : QStringLiteral("исправляет ошибки не более чем ") + inDots(corrects) +
                                                   QStringLiteral(" (⌊(d − 1)/2⌋)");
    return QStringLiteral("Расстояние кода d = %1, оно достигается на %2%3. Код %4, но %5.")
        .arg(code.minimum)
        .arg(reachedBy, listed(pairs), detection, correction);
}

QString pairCaption(const CodeAnalysis& code, DigitPair pair)
{
    return QStringLiteral("Цифры %1 и %2: расстояние %3")
        .arg(pair.first)
        .arg(pair.second)
        .arg(code.distances[pair.first][pair.second]);
}

QString receivedVerdict(const ReceivedAnalysis& received, int sentDigit)
{
    const int nearestDistance = received.distances[received.nearest.front()];
    switch (received.detection) {
    case Detection::NoError:
        return QStringLiteral("Ошибок нет: принято кодовое слово цифры %1.").arg(sentDigit);
    case Detection::Undetected:
        return QStringLiteral("Ошибка не обнаружена: изменено точек — %1, и принятое слово оказалось кодовым "
                              "словом цифры %2.")
            .arg(received.flippedDots)
            .arg(digitsListed(received.nearest));
    case Detection::Detected:
        break;
    }
    const QString detected = QStringLiteral("Ошибка обнаружена: изменено точек — %1, такого кодового слова нет. ")
                                 .arg(received.flippedDots);
    switch (received.correction) {
    case Correction::ToSent:
        return detected + QStringLiteral("Ближайшее слово — цифры %1 (расстояние %2): исправлено верно.")
                              .arg(sentDigit)
                              .arg(nearestDistance);
    case Correction::ToOtherDigit:
        return detected + QStringLiteral("Ближайшее слово — цифры %1 (расстояние %2): исправлено неверно, "
                                         "отправлялась цифра %3.")
                              .arg(received.nearest.front())
                              .arg(nearestDistance)
                              .arg(sentDigit);
    case Correction::Tie:
        return detected + QStringLiteral("Ближайших слов несколько — у цифр %1 (расстояние %2): исправить "
                                         "нельзя.")
                              .arg(digitsListed(received.nearest))
                              .arg(nearestDistance);
    case Correction::NotNeeded:
        break;
    }
    return detected;
}

QString receivedDistances(const ReceivedAnalysis& received)
{
    QStringList items;
    for (int digit = 0; digit < DigitCount; ++digit)
        items += QStringLiteral("%1: %2").arg(digit).arg(received.distances[digit]);
    return QStringLiteral("Расстояния до кодовых слов — ") + items.join(QStringLiteral(", ")) + u'.';
}

} // namespace tochkomer
