// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_texts.h"

#include "engine/common/russian_words.h"

#include <algorithm>

namespace tochkomer {

namespace {

// Inside a formula or a figure a line must not break: no-break spaces (U+00A0) around its signs,
// and a word joiner (U+2060) after a dash, after which a line may otherwise break.
constexpr char DIs[] = "d\u00A0=\u00A0";         // "d = 5"
constexpr char DLessOne[] = "d\u00A0−\u00A01"; // "d − 1"
// The labels are feminine, to agree with "точка" and "пара". The second and third forms are the
// same because these words do not change between "few" and "many".
constexpr NumberForms Missed{"Пропущена", "Пропущены", "Пропущены"};
constexpr NumberForms Extra{"Лишняя", "Лишние", "Лишние"};
constexpr NumberForms Ringed{"обведена", "обведены", "обведены"};
constexpr NumberForms ExtraPairs{"лишняя", "лишние", "лишние"};
constexpr NumberForms MissedPairs{"пропущена", "пропущены", "пропущены"};

// Digits as a readable list in the order given; task texts and the explanation of a tie share it.
std::string digitList(const std::vector<int>& digits)
{
    std::vector<std::string> items;
    for (const int digit : digits)
        items.push_back(std::to_string(digit));
    return listed(items);
}

// Kept apart from the joining, because pairsText puts a label before the names while the
// explanations join them bare.
std::vector<std::string> pairNames(const std::vector<DigitPair>& pairs)
{
    std::vector<std::string> items;
    for (const DigitPair pair : pairs)
        items.push_back(pairText(pair));
    return items;
}



// The last argument is the wording for an empty list, so an answer with no pairs marked still says
// so.
std::string pairsText(const std::vector<DigitPair>& pairs)
{
    return labelledList(pairNames(pairs), Pairs, "ни одной пары");
}

// A number of an answer, or what the answer says when it was never given: a number the
// class window can read back, unlike "-1".
std::string said(int number)
{
    return number < 0 ? std::string(UnsetNumberText) : std::to_string(number);
}

// With 3 it gives "d = 3". A negative number means no answer was given, and then the equals sign
// is left out too.
std::string distanceSaid(int number)
{
    return number < 0 ? "d " + std::string(UnsetNumberText) : DIs + std::to_string(number);
}

int countSet(const Glyph& dots)
{
    // Counts dots that are not zero instead of summing them, so the result does not depend on
    // which nonzero value marks a dot.
    return int(std::count_if(dots.begin(), dots.end(), [](auto dot) { return dot != 0; }));
}

// "Пропущены точки 6 и 9 (обведены красным)."
std::string dotsVerdict(const NumberForms& label, const Glyph& dots, const char* colour)
{
    // One dot takes the singular and any other count the plural, in both the label and the
    // "ringed" word. The caller leaves this sentence out when there are no dots.
    const int n = countSet(dots);
    return std::string(n == 1 ? label.one : label.few) + " " + dotsText(dots) + " (" + (n == 1 ? Ringed.one : Ringed.few) +
           " " + colour + ").";
}

bool fontChanged(const Exercise& task)
{
    // Compares only the digits this task uses with the standard glyphs. A change to some other
    // digit of the font is not mentioned to the student.
    for (const int digit : task.digits)
        if (task.font[digit] != Glyphs[digit])
            return true;
    return false;
}

// "всегда обнаруживает не более 5 ошибок", "не гарантирует обнаружения даже одной ошибки".
std::string upToErrors(const char* verb, const char* noun, int n)
{
    // Zero needs its own sentence, since "always corrects at most 0 errors" would read oddly. With
    // d = 2 a code detects 1 error and corrects 0, so one explanation can use both forms. The verb
    // serves the usual sentence and the noun this one.
    if (n == 0)
        return std::string("не гарантирует ") + noun + " даже одной ошибки";
    return std::string("всегда ") + verb + " не более " + countOf(n, ErrorsGenitive);
}

// The pairs of `these` that `those` lacks.
std::vector<DigitPair> pairsMissingFrom(const std::vector<DigitPair>& these, const std::vector<DigitPair>& those)
{
    // Keeps the order of `these`. Called twice with the arguments swapped, it gives first the
    // extra pairs and then the missed ones.
    std::vector<DigitPair> missing;
    for (const DigitPair pair : these)
        if (std::find(those.begin(), those.end(), pair) == those.end())
            missing.push_back(pair);
    return missing;
}

// "лишняя 0–7", "пропущены 1–4 и 2–8".
std::string pairsVerdict(const NumberForms& label, const std::vector<DigitPair>& pairs)
{
    return formFor(static_cast<long long>(pairs.size()), label) + std::string(" ") + listed(pairNames(pairs));
}

std::string smallCodeExplanation(const Exercise& task, const ExerciseAnswer& answer, const ExerciseVerdict& verdict)
{
    std::vector<std::string> distances;
    // Starting b after a names each pair once and never sets a digit against itself: four digits
    // give 4 · 3 / 2 = 6 distances. They are measured in the task's own font, which may differ
    // from the standard one.
    for (std::size_t a = 0; a < task.digits.size(); ++a)
        for (std::size_t b = a + 1; b < task.digits.size(); ++b) {
            const DigitPair pair{task.digits[a], task.digits[b]};
            distances.push_back(pairText(pair) + ":\u00A0" +
                                std::to_string(wordDistance(task.font[pair.first], task.font[pair.second])));
        }
    std::string joined;
    for (const std::string& item : distances)
        joined += (joined.empty() ? "" : "; ") + item;
    // The closest pairs may be several, as they share the least distance, so the noun before the
    // list has to agree with their number.
    const int closest = int(task.closest.size());
    std::string text = "Расстояния между парами: " + joined + ". Расстояние кода — наименьшее из них: " + DIs +
                       std::to_string(task.distance) + ". Такое расстояние — у " + (closest == 1 ? "пары " : "пар ") +
                       listed(pairNames(task.closest)) + ".";
    // A wrong d is reported alone, without remarks on the pairs: pairs chosen for another distance
    // would only confuse the explanation. The pairs are discussed once d is right.
    if (!verdict.distanceRight) {
        // The inner brackets matter: two character arrays cannot be added, so DIs has to join the
        // number's string first.
        text += answer.number < 0 ? std::string(" Вы не назвали d.") : " Вы назвали " + (DIs + std::to_string(answer.number)) + ".";
    } else if (!verdict.pairsRight) {
        // An empty answer gets its own sentence; otherwise the student would be told that the
        // wrong pairs were marked and be given the whole key as missed.
        if (answer.pairs.empty()) {
            text += " Расстояние d найдено верно, но пары не отмечены.";
        } else {
            std::vector<std::string> faults;
            // With 1–4 and 2–8 as the key and 0–7 and 1–4 marked, the text reads "лишняя 0–7;
            // пропущена 2–8". A part with nothing in it is dropped together with its separator.
            if (const auto extra = pairsMissingFrom(answer.pairs, task.closest); !extra.empty())
                faults.push_back(pairsVerdict(ExtraPairs, extra));
            if (const auto missed = pairsMissingFrom(task.closest, answer.pairs); !missed.empty())
                faults.push_back(pairsVerdict(MissedPairs, missed));
            std::string joinedFaults;
            for (const std::string& fault : faults)
                joinedFaults += (joinedFaults.empty() ? "" : "; ") + fault;
            text += " Расстояние d найдено верно, но отмечены не те пары: " + joinedFaults + ".";
        }
    }
    return text;
}

std::string decodingExplanation(const Exercise& task)
{
    // The distances are worked out again from the font and the received word, so the explanation
    // can give figures that the task itself does not keep.
    const ReceivedAnalysis analysis = analyseReceived(task.font, task.sentDigit, task.received);
    const int flipped = analysis.flippedDots;
    // The nearest digits share one distance, so the first of them is enough to look it up. This
    // relies on the list not being empty.
    const int nearestDistance = analysis.distances[analysis.nearest.front()];
    std::string text = "Передали цифру " + std::to_string(task.sentDigit) + ", " + formFor(flipped, Flipped) + " " +
                       countOf(flipped, Dots) + ". ";
    // The order of the branches matters. A tie has no single digit to name, so it goes first. An
    // exact match comes before the test for the sent digit, because at distance 0 there is nothing
    // to correct. The last branch is left with a single nearest digit that was not the one sent.
    if (task.decodesTo == DecodesToTie)
        text += "Ближайших цифр несколько — " + digitList(analysis.nearest) + " (расстояние " +
                std::to_string(nearestDistance) + "), и приёмник не может выбрать между ними.";
    else if (nearestDistance == 0)
        text += "Принятое слово совпало с кодовым словом цифры " + std::to_string(analysis.nearest.front()) +
                ": приёмник выдаст " + std::to_string(analysis.nearest.front()) + ".";
    else if (task.decodesTo == task.sentDigit)
        text += "Ближайшая цифра — " + std::to_string(task.decodesTo) + " (расстояние " +
                std::to_string(nearestDistance) + "): приёмник выдаст её и исправит ошибку.";
    else
        text += "Ближайшая цифра — " + std::to_string(task.decodesTo) + " (расстояние " +
                std::to_string(nearestDistance) + "), а не переданная " + std::to_string(task.sentDigit) +
                " (расстояние " + std::to_string(flipped) + "): приёмник выдаст " + std::to_string(task.decodesTo) +
                ", то есть исправит ошибку неверно.";
    // Added after whichever branch ran. A tie at a distance above 0 is also noticed: the receiver
    // cannot choose a digit, but it does see that the word is not a code word.
    text += task.noticed ? " Принятое слово не совпадает ни с одним кодовым словом, поэтому ошибку приёмник заметит."
                         : " Раз пришло кодовое слово, ошибку приёмник не заметит.";
    return text;
}

} // namespace

std::vector<std::string> dotNumbers(const Glyph& dots)
{
    // Names a dot by row and column, both from 1, as "row.column". The loop counts from 0 while
    // rowOf and columnOf are given numbers from 1, hence the 1 added inside the call; the 1
    // outside turns their result into a number for people.
    std::vector<std::string> numbers;
    for (int dot = 0; dot < GlyphDots; ++dot)
        if (dots[dot])
            numbers.push_back(std::to_string(rowOf(dot + 1) + 1) + "." + std::to_string(columnOf(dot + 1) + 1));
    return numbers;
}

std::string dotsText(const Glyph& dots)
{
    // The one wording for a set of dots, shared by answers, keys and explanations, so that the
    // same dots read alike in each of them.
    return labelledList(dotNumbers(dots), Dots, "ни одной точки");
}

std::string litDotsText(const Glyph& dots)
{
    // The names are built here just to count them, as the verb must agree with the number of dots;
    // dotsText then builds them again for the text.
    const std::vector<std::string> lit = dotNumbers(dots);
    if (lit.empty())
        return "не горит ни одна точка";
    return (lit.size() == 1 ? "горит " : "горят ") + dotsText(dots);
}

std::string pairText(DigitPair pair)
{
    // A line may break after a dash; the word joiner (U+2060) keeps "6–9" whole.
    return std::to_string(pair.first) + "–\u2060" + std::to_string(pair.second);
}

std::string kindTitle(ExerciseKind kind)
{
    // There is no default label, so a compiler can warn when a new kind lacks a title. A value
    // outside the enumeration falls through to the empty string.
    switch (kind) {
    case ExerciseKind::PairDistance: return "Расстояние между двумя цифрами";
    case ExerciseKind::DifferingDots: return "Различающиеся точки";
    case ExerciseKind::SmallCode: return "Расстояние кода";
    case ExerciseKind::DistancePower: return "Что даёт расстояние";
    case ExerciseKind::Decoding: return "Декодирование";
    case ExerciseKind::Design: return "Конструирование кода";
    }
    return {};
}

std::string levelTitle(int level)
{
    // The title follows from the level through kindOfLevel, so a level that changes its kind needs
    // no change here.
    return "Уровень " + std::to_string(level) + ": " + kindTitle(kindOfLevel(level));
}

std::string taskText(const Exercise& task)
{
    // The question as the student reads it, which resultsCsv also writes into the table. Each kind
    // reads just the task fields it needs; the two-digit kinds take digits[0] and digits[1] and so
    // rely on at least two digits being there.
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        return "Сколько точек различаются у цифр " + std::to_string(task.digits[0]) + " и " +
               std::to_string(task.digits[1]) + "? Найдите расстояние Хэмминга между их кодовыми словами.";
    case ExerciseKind::DifferingDots:
        return "Отметьте на сетке «Ответ» все точки, в которых различаются цифры " + std::to_string(task.digits[0]) +
               " и " + std::to_string(task.digits[1]) + ".";
    case ExerciseKind::SmallCode:
        // The note about changed dots warns the student not to rely on the usual shapes of the
        // digits when counting.
        return "Код состоит из цифр " + digitList(task.digits) +
               (fontChanged(task) ? " (некоторые точки изменены)" : "") +
               ". Найдите кодовое расстояние d и все пары цифр, расстояние между которыми равно d.";
    case ExerciseKind::DistancePower:
        // One kind asks three different questions. The first gives d and asks for two numbers; the
        // other two give a number of errors and ask for the least d.
        switch (task.power) {
        case PowerQuestion::WhatItBuys:
            return std::string("Кодовое расстояние ") + DIs + std::to_string(task.givenDistance) +
                   ". Сколько ошибок такой код всегда обнаруживает? Сколько всегда исправляет?";
        case PowerQuestion::LeastToDetect:
            return "Каким должно быть наименьшее кодовое расстояние d, чтобы код всегда обнаруживал не более " +
                   countOf(task.givenErrors, ErrorsGenitive) + "?";
        case PowerQuestion::LeastToCorrect:
            return "Каким должно быть наименьшее кодовое расстояние d, чтобы код всегда исправлял не более " +
                   countOf(task.givenErrors, ErrorsGenitive) + "?";
        }
        return {};
    case ExerciseKind::Decoding:
        // Version 1 asked for the decoding in one part, so its tasks keep their own question; the
        // newer one asks for the digit and for whether the error is noticed.
        if (task.version == 1)
            return FirstVersionDecodingQuestion;
        return "Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Приёмник декодирует принятое слово "
               "по ближайшему кодовому слову. Какую цифру он выдаст? Заметит ли он, что произошла ошибка?";
    case ExerciseKind::Design:
        // Here task.distance is the code's distance before the student changes anything, and
        // target is the one to reach.
        return "Код из цифр " + digitList(task.digits) + " имеет расстояние " + DIs + std::to_string(task.distance) +
               ". Измените как можно меньше точек цифры " + std::to_string(task.designDigit) +
               ", чтобы расстояние кода стало не меньше " + std::to_string(task.target) + ".";
    }
    return {};
}

std::string decodingChoiceText(int choice)
{
    // The two special codes are tested before the digit, or they would be printed as if they were
    // digits.
    if (choice == DecodesToTie)
        return "не может выбрать: несколько ближайших";
    if (choice == DecodesUnnoticed)
        return "не заметит ошибку: пришло кодовое слово";
    return "цифра " + std::to_string(choice);
}

std::string noticeChoiceText(bool notices)
{
    return notices ? "заметит" : "не заметит";
}

std::string answerText(const Exercise& task, const ExerciseAnswer& answer)
{
    // Says in words what was answered, including what was left blank. The same function words the
    // key, through rightAnswerText, so a right answer and its key read alike for the kinds other
    // than Design. The text also goes into the results table, so a change of wording changes the
    // files.
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        return said(answer.number);
    case ExerciseKind::DifferingDots:
        return dotsText(answer.dots);
    case ExerciseKind::SmallCode:
        return distanceSaid(answer.number) + "; " + pairsText(answer.pairs);
    case ExerciseKind::DistancePower:
        // The two "least distance" questions are answered with d, which is kept in number; detects
        // and corrects belong to the other question.
        if (task.power != PowerQuestion::WhatItBuys)
            return distanceSaid(answer.number);
        return "обнаруживает " + said(answer.detects) + ", исправляет " + said(answer.corrects);
    case ExerciseKind::Decoding:
        if (task.version == 1)
            return answer.decodesTo < 0 ? std::string("ответ не выбран") : decodingChoiceText(answer.decodesTo);
        // The two parts are worded separately, so a half-finished answer shows which half is
        // missing.
        return (answer.decodesTo < 0 ? std::string("цифра не выбрана") : decodingChoiceText(answer.decodesTo)) + "; " +
               (answer.notices < 0 ? std::string("заметит ли ошибку — не выбрано")
                                   : "ошибку " + noticeChoiceText(answer.notices == 1));
    case ExerciseKind::Design: {
        // For this kind dots holds the flips and not the finished shape, so an empty set means
        // that the digit was left as it was.
        const int flips = countSet(answer.dots);
        if (flips == 0)
            return "не изменено ни одной точки";
        return std::string(flips == 1 ? "изменена " : "изменены ") + dotsText(answer.dots);
    }
    }
    return {};
}

std::string rightAnswerText(const Exercise& task)
{
    // Any flips that reach the target with as few changes count; the key names one of them.
    if (task.kind == ExerciseKind::Design)
        return "наименьшее число изменений — " + std::to_string(task.fewestFlips) +
               " (оба балла за любой такой набор, дающий нужное расстояние), например: " +
               dotsText(task.designFlips);
    // The other kinds have one right answer, so the key goes through the same wording as a
    // student's answer.
    return answerText(task, rightAnswer(task));
}

std::string designCheckText(const Exercise& task)
{
    return "Любой ответ проверяется так: после изменений ученика расстояние от " + std::to_string(task.designDigit) +
           " до каждой другой цифры кода не меньше " + std::to_string(task.target) + ".";
}

std::string explanationText(const Exercise& task, const ExerciseAnswer& answer, const ExerciseVerdict& verdict)
{
    // The three openings follow the points: 2 is right, 1 is partly right and 0 is wrong.
    const std::string mark = verdict.right() ? "Верно. " : verdict.points > 0 ? "Частично верно. " : "Неверно. ";
    switch (task.kind) {
    case ExerciseKind::PairDistance:
    case ExerciseKind::DifferingDots: {
        // Both kinds rest on the same fact, the dots in which two digits differ, so they share the
        // sentence. For 691's kind the marking faults follow.
        std::string text = mark + "Цифры " + std::to_string(task.digits[0]) + " и " + std::to_string(task.digits[1]) +
                           " различаются в " + countOf(task.distance, DotsLocative) + ": " +
                           listed(dotNumbers(task.differing)) + ".";
        if (task.kind == ExerciseKind::DifferingDots) {
            if (countSet(verdict.missed) > 0)
                text += " " + dotsVerdict(Missed, verdict.missed, "красным");
            if (countSet(verdict.extra) > 0)
                text += " " + dotsVerdict(Extra, verdict.extra, "синим");
        }
        return text;
    }
    case ExerciseKind::SmallCode:
        return mark + smallCodeExplanation(task, answer, verdict);
    case ExerciseKind::DistancePower: {
        // From the rule that a code detects up to d − 1 errors: for 3 errors d − 1 must be at
        // least 3, so d is at least 4.
        if (task.power == PowerQuestion::LeastToDetect)
            return mark + "Код всегда обнаруживает не более " + DLessOne + " ошибок, поэтому нужно, чтобы " + DLessOne +
                   " было не меньше " + std::to_string(task.givenErrors) + ", то есть d не меньше " +
                   std::to_string(task.distance) + ".";
        // Correcting needs twice as much: for 2 errors d − 1 must be at least 2 · 2 = 4, so d is
        // at least 5. The product is written out so that the student sees the step.
        if (task.power == PowerQuestion::LeastToCorrect)
            return mark + "Код всегда исправляет не более половины числа " + DLessOne +
                   ", округлённой в меньшую сторону, поэтому нужно, чтобы " + DLessOne + " было не меньше 2\u00A0·\u00A0" +
                   std::to_string(task.givenErrors) + "\u00A0=\u00A0" + std::to_string(2 * task.givenErrors) +
                   ", то есть d не меньше " + std::to_string(task.distance) + ".";
        // With d = 5 the code detects 4 errors and corrects 2, half of 4. With d = 4 it detects 3
        // and still corrects 1, as half of 3 is rounded down.
        std::string text = mark + "Код с " + DIs + std::to_string(task.givenDistance) + " " +
                           upToErrors("обнаруживает", "обнаружения", task.detects) + " (" + DLessOne + "\u00A0=\u00A0" +
                           std::to_string(task.detects) + ") и " + upToErrors("исправляет", "исправления", task.corrects) +
                           " (половина числа " + DLessOne + ", округлённая в меньшую сторону).";
        // Each number is judged on its own, so a half-right answer gets a remark on the wrong half
        // alone. A negative number is reported as not given, so that -1 is not quoted back to the
        // student.
        if (!verdict.detectsRight)
            text += answer.detects < 0 ? std::string(" Число обнаруживаемых ошибок не указано.")
                                       : " Неверно число обнаруживаемых ошибок: вы назвали " + std::to_string(answer.detects) + ".";
        if (!verdict.correctsRight)
            text += answer.corrects < 0 ? std::string(" Число исправляемых ошибок не указано.")
                                        : " Неверно число исправляемых ошибок: вы назвали " + std::to_string(answer.corrects) + ".";
        return text;
    }
    case ExerciseKind::Decoding:
        return mark + decodingExplanation(task);
    case ExerciseKind::Design: {
        // Built before the branches because both of the texts below may end with it. The flips
        // named are one example that reaches the target.
        const std::string enough = countOf(task.fewestFlips, ChangesGenitive) + ", например: " + dotsText(task.designFlips) + ".";
        // Without flips the distance has not moved, so the text goes straight to what would be
        // enough.
        if (verdict.flips == 0 && !verdict.right())
            return mark + "Вы не изменили ни одной точки. Хватит " + enough;
        const std::string target = "не меньше " + std::to_string(task.target);
        std::string text = mark + "Вы изменили " + countOf(verdict.flips, DotsAccusative) + "; расстояние кода стало " +
                           std::to_string(verdict.reachedDistance) +
                           (verdict.reachedDistance >= task.target ? " — цель (" + target + ") достигнута."
                                                                   : ", а нужно " + target + ".");
        // Also reached when the target was met with too many flips: if 2 would do and the student
        // made 3, the text says that the goal is reached and then that 2 changes are enough.
        if (!verdict.right())
            text += " Хватит " + enough;
        return text;
    }
    }
    return {};
}

} // namespace tochkomer
