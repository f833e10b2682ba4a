// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/code_lab_texts.h"

#include <QStringList>

namespace tochkomer {

namespace {

// Puts the lab's findings about a code and about a received word into Russian sentences. The
// helpers choose the noun's form for a number, join lists and phrase what a distance lets the code
// detect or correct; the public functions fit these pieces into templates. Nothing is stored here:
// each text depends on its arguments alone. No-break characters hold numbers, nouns and formulas
// together when a label wraps.
enum class NumberForm { One, Few, Many }; // 1, 21 · 2–4, 22–24 · 0, 5–20, 25–30

// The last two digits are looked at as well as the last one, because the teens are exceptions: 21
// gives One, but 11 ends in 1 and still gives Many; 22 gives Few, but 12 gives Many. The same
// holds past a hundred: 112 leaves 12 and gives Many.
NumberForm numberForm(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    if (last == 1 && lastTwo != 11)
        return NumberForm::One;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return NumberForm::Few;
    return NumberForm::Many;
}

// "в 1 точке", "в 2 точках", "в 21 точке".
QString inDots(int n)
{
    // After "в" the noun has just two forms, so Few and Many share "точках" here, unlike in
    // changedDots.
    return QStringLiteral("в %1\u00A0%2").arg(n).arg(numberForm(n) == NumberForm::One ? QStringLiteral("точке")
                                                                                : QStringLiteral("точках"));
}

// "a", "a и b", "a, b и c".
QString listed(const QStringList& items)
{
    // An empty list gives an empty text and a single item gives itself. Without this test last()
    // would be called on an empty list, and a single item would get an "и" before it.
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

// "у цифры 8", "у цифр 6 и 8".
QString ofDigits(const std::vector<int>& digits)
{
    // The noun follows the number of digits listed, not their values: the list {8} takes the
    // singular, {6, 8} the plural.
    return (digits.size() == 1 ? QStringLiteral("у цифры ") : QStringLiteral("у цифр ")) + digitsListed(digits);
}

// Gives a predicate without its subject, for codeSummary to put after "Код". Zero has a wording of
// its own, since "не более чем в 0 точках" would promise nothing in the words of a promise.
QString detectionText(int d)
{
    const int detects = detectableErrors(d);
    if (detects == 0)
        return QStringLiteral("не гарантирует обнаружения даже одной ошибки");
    // No-break spaces keep a formula on one line.
    return QStringLiteral("всегда обнаруживает ошибки не более чем ") + inDots(detects) +
           QStringLiteral(" (d\u00A0−\u00A01\u00A0=\u00A0%1)").arg(detects);
}

// The counterpart of detectionText for the second half of the same sentence. By the formula
// quoted, d = 4 gives 3/2, rounded down to 1, so d = 3 and d = 4 correct equally many errors.
QString correctionText(int d)
{
    const int corrects = correctableErrors(d);
    if (corrects == 0)
        return QStringLiteral("не гарантирует исправления даже одной ошибки");
    return QStringLiteral("всегда исправляет ошибки не более чем ") + inDots(corrects) +
           QStringLiteral(": это половина числа d\u00A0−\u00A01, округлённая в меньшую сторону "
                          "(⌊(d\u00A0−\u00A01)/2⌋\u00A0=\u00A0%1)")
               .arg(corrects);
}

} // namespace

// Verb and noun change together: "изменена 1 точка", "изменены 3 точки", "изменено 11 точек". Many
// leaves the switch for the last return, so the function has a result on every path.
QString changedDots(int n)
{
    switch (numberForm(n)) {
    case NumberForm::One: return QStringLiteral("изменена %1 точка").arg(n);
    case NumberForm::Few: return QStringLiteral("изменены %1 точки").arg(n);
    case NumberForm::Many: break;
    }
    return QStringLiteral("изменено %1 точек").arg(n);
}

QString codeSummary(const CodeAnalysis& code)
{
    QStringList pairs;
    // The word joiner after the dash forbids a line break there. The branch for d = 0 searches for
    // these same two characters, so both places must change together.
    for (const DigitPair pair : code.closestPairs)
        pairs += QStringLiteral("%1–\u2060%2").arg(pair.first).arg(pair.second); // whole on a line
    const QString reachedBy = pairs.size() == 1 ? QStringLiteral("паре ") : QStringLiteral("парах ");
    if (code.minimum == 0) {
        // Here the pairs read as digits that share a word, so "3–8" is turned into "3 и 8". This
        // branch returns before the detection and correction texts are used.
        return QStringLiteral("Расстояние кода d\u00A0=\u00A00: одинаковые кодовые слова у цифр %1, и код не может "
                              "их различить. Он не обнаруживает и не исправляет ни одной ошибки.")
            .arg(listed(pairs).replace(QStringLiteral("–\u2060"), QStringLiteral(" и ")));
    }
    // "Detects one, but corrects none" contrasts; "detects none and corrects none" does not.
    const QString joint = detectableErrors(code.minimum) > 0 && correctableErrors(code.minimum) == 0
                              ? QStringLiteral(", но ")
                              : QStringLiteral(" и ");
    // With d = 2 one error is detected and none corrected, so the halves are joined by "но"; with
    // d = 1 both fail and with d = 3 both succeed, so "и" joins them. The five strings go into one
    // arg call, which fills their places in a single pass.
    return QStringLiteral("Расстояние кода d\u00A0=\u00A0%1, оно достигается на %2%3. Код %4%5%6.")
        .arg(code.minimum)
        .arg(reachedBy, listed(pairs), detectionText(code.minimum), joint, correctionText(code.minimum));
}

// The legend is HTML, hence &nbsp; in place of the no-break character. %1 stands in it twice, and
// the one arg fills both places.
QString tableLegend(int d)
{
    return QStringLiteral("<span style=\"background-color:#ffd6d6\">&nbsp;<b>%1</b>&nbsp;</span> — пары на "
                          "расстоянии кода d&nbsp;=&nbsp;%1 (наименьшем); рамка — выбранная пара")
        .arg(d);
}

QString pairCaption(const CodeAnalysis& code, DigitPair pair)
{
    return QStringLiteral("Цифры %1 и %2: расстояние %3")
        .arg(pair.first)
        .arg(pair.second)
        .arg(code.distances[pair.first][pair.second]);
}

// Settles detection first and looks at the correction only for a detected error. The list of
// nearest digits must not be empty, since its front is read before anything else.
QString receivedVerdict(const ReceivedAnalysis& received, int sentDigit)
{
    // The nearest digits are equally far from the received word, so the first one's distance
    // speaks for them all.
    const int nearestDistance = received.distances[received.nearest.front()];
    // Distance 0 to several digits means that they have the same code word: the word arrives
    // whole, yet does not tell which of them was sent.
    const bool shared = nearestDistance == 0 && received.nearest.size() > 1;
    switch (received.detection) {
    case Detection::NoError:
        if (shared)
            return QStringLiteral("Принято кодовое слово, общее %1: ошибок нет, но приёмник не может узнать, какая "
                                  "из этих цифр отправлена.")
                .arg(ofDigits(received.nearest));
        return QStringLiteral("Ошибок нет: принято кодовое слово цифры %1.").arg(sentDigit);
    case Detection::Undetected:
        return QStringLiteral("Ошибка не обнаружена: %1, и принятое слово оказалось кодовым словом %2.")
            .arg(changedDots(received.flippedDots), ofDigits(received.nearest));
    case Detection::Detected:
        break;
    }
    // The finding common to all outcomes of a detected error; each case below adds its own ending.
    const QString detected =
        QStringLiteral("Ошибка обнаружена: %1, такого кодового слова нет. ").arg(changedDots(received.flippedDots));
    switch (received.correction) {
    case Correction::ToSent:
        return detected + QStringLiteral("Ближайшее кодовое слово — у цифры %1 (расстояние\u00A0%2): исправлено верно.")
                              .arg(sentDigit)
                              .arg(nearestDistance);
    case Correction::ToOtherDigit:
        return detected + QStringLiteral("Ближайшее кодовое слово — у цифры %1 (расстояние\u00A0%2): исправлено неверно, "
                                         "отправлялась цифра %3.")
                              .arg(received.nearest.front())
                              .arg(nearestDistance)
                              .arg(sentDigit);
    case Correction::Tie:
        return detected + QStringLiteral("Ближайших кодовых слов несколько — %1 (расстояние\u00A0%2): исправить нельзя.")
                              .arg(ofDigits(received.nearest))
                              .arg(nearestDistance);
    // Adds no ending, so the text stops after saying that the error was detected.
    case Correction::NotNeeded:
        break;
    }
    return detected;
}

QString receivedDistances(const ReceivedAnalysis& received)
{
    QStringList items;
    for (int digit = 0; digit < DigitCount; ++digit) {
        // Every digit in the nearest list is marked, so in a tie two or more distances stand out
        // in bold.
        const bool nearest = std::find(received.nearest.begin(), received.nearest.end(), digit) != received.nearest.end();
        const QString item = QStringLiteral("%1:\u00A0%2").arg(digit).arg(received.distances[digit]);
        items += nearest ? QStringLiteral("<b>%1</b>").arg(item) : item;
    }
    return QStringLiteral("Расстояния до кодовых слов (ближайшие выделены) — ") + items.join(QStringLiteral(", ")) +
           u'.';
}

} // namespace tochkomer
