// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_texts.h"

#include <algorithm>

namespace tochkomer {

namespace {

std::string digitList(const std::vector<int>& digits)
{
    std::string text;
    for (const int digit : digits)
        text += (text.empty() ? "" : ", ") + std::to_string(digit);
    return text;
}

std::string pairList(const std::vector<DigitPair>& pairs)
{
    std::string text;
    for (const DigitPair pair : pairs)
        text += (text.empty() ? "" : ", ") + pairText(pair);
    return text.empty() ? "нет" : text;
}

bool fontChanged(const Exercise& task)
{
    for (const int digit : task.digits)
        if (task.font[digit] != Glyphs[digit])
            return true;
    return false;
}

} // namespace

std::string countOf(int n, const char* one, const char* few, const char* many)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(n) + " " + word;
}

std::string dotList(const Glyph& dots)
{
    std::string text;
    for (int dot = 0; dot < GlyphDots; ++dot)
        if (dots[dot])
            text += (text.empty() ? "" : ", ") + std::to_string(dot + 1);
    return text.empty() ? "нет" : text;
}

std::string pairText(DigitPair pair)
{
    return std::to_string(pair.first) + "–" + std::to_string(pair.second);
}

std::string kindTitle(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::PairDistance: return "Расстояние пары";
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
    return "Уровень " + std::to_string(level) + ": " + kindTitle(kindOfLevel(level));
}

std::string taskText(const Exercise& task)
{
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        return "Сколько точек различаются у цифр " + std::to_string(task.digits[0]) + " и " +
               std::to_string(task.digits[1]) + "? Найдите расстояние Хэмминга между их кодовыми словами.";
    case ExerciseKind::DifferingDots:
        return "Отметьте на сетке «Ответ» все точки, в которых различаются цифры " + std::to_string(task.digits[0]) +
               " и " + std::to_string(task.digits[1]) + ".";
    case ExerciseKind::SmallCode:
        return "Код состоит из цифр " + digitList(task.digits) +
               (fontChanged(task) ? " (некоторые точки изменены)" : "") +
               ". Найдите кодовое расстояние d и все пары цифр, стоящие на расстоянии d.";
    case ExerciseKind::DistancePower:
        return "Кодовое расстояние кода d = " + std::to_string(task.givenDistance) +
               ". Сколько ошибок он всегда обнаруживает? Сколько всегда исправляет?";
    case ExerciseKind::Decoding:
        return "Передали одну из цифр, и по дороге исказились от 1 до 3 точек. Что даст декодирование "
               "принятого слова по ближайшему кодовому слову?";
    case ExerciseKind::Design:
        return "Код из цифр " + digitList(task.digits) + " имеет расстояние d = " + std::to_string(task.distance) +
               ". Измените как можно меньше точек цифры " + std::to_string(task.designDigit) +
               ", чтобы расстояние кода стало не меньше " + std::to_string(task.target) + ".";
    }
    return {};
}

std::string decodingChoiceText(int choice)
{
    if (choice == DecodesToTie)
        return "нельзя исправить: несколько ближайших";
    if (choice == DecodesUnnoticed)
        return "ошибка не видна: это кодовое слово";
    return "цифра " + std::to_string(choice);
}

std::string answerText(const Exercise& task, const ExerciseAnswer& answer)
{
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        return std::to_string(answer.number);
    case ExerciseKind::DifferingDots:
        return "точки " + dotList(answer.dots);
    case ExerciseKind::SmallCode:
        return "d = " + std::to_string(answer.number) + "; пары " + pairList(answer.pairs);
    case ExerciseKind::DistancePower:
        return "обнаруживает " + std::to_string(answer.detects) + ", исправляет " + std::to_string(answer.corrects);
    case ExerciseKind::Decoding:
        return answer.decodesTo < 0 ? "не выбрано" : decodingChoiceText(answer.decodesTo);
    case ExerciseKind::Design:
        return "изменены точки " + dotList(answer.dots);
    }
    return {};
}

std::string rightAnswerText(const Exercise& task)
{
    // Any flips that reach the target with as few changes count; the key names one of them.
    if (task.kind == ExerciseKind::Design)
        return "наименьшее число изменений — " + std::to_string(task.fewestFlips) + ", например точки " +
               dotList(task.designFlips);
    return answerText(task, rightAnswer(task));
}

std::string explanationText(const Exercise& task, const ExerciseAnswer& answer, const ExerciseVerdict& verdict)
{
    const std::string mark = verdict.right() ? "Верно. " : verdict.points > 0 ? "Отчасти верно. " : "Неверно. ";
    switch (task.kind) {
    case ExerciseKind::PairDistance:
    case ExerciseKind::DifferingDots: {
        std::string text = mark + "Цифры " + std::to_string(task.digits[0]) + " и " + std::to_string(task.digits[1]) +
                           " различаются в " + countOf(task.distance, "точке", "точках", "точках") + ": " +
                           dotList(task.differing) + ".";
        if (task.kind == ExerciseKind::DifferingDots && !verdict.right()) {
            const int missed = int(std::count(verdict.missed.begin(), verdict.missed.end(), 1));
            const int extra = int(std::count(verdict.extra.begin(), verdict.extra.end(), 1));
            if (missed > 0)
                text += " Пропущено: " + dotList(verdict.missed) + " (обведены красным).";
            if (extra > 0)
                text += " Лишние: " + dotList(verdict.extra) + " (обведены синим).";
        }
        return text;
    }
    case ExerciseKind::SmallCode: {
        std::string text = mark + "Расстояние кода d = " + std::to_string(task.distance) + ", на нём " +
                           (task.closest.size() == 1 ? "пара " : "пары ") + pairList(task.closest) + ".";
        if (verdict.distanceRight && !verdict.pairsRight)
            text += " d найдено верно, но пары названы не те.";
        return text;
    }
    case ExerciseKind::DistancePower:
        return mark + "Код с d = " + std::to_string(task.givenDistance) + " всегда обнаруживает d − 1 = " +
               std::to_string(task.detects) + " и исправляет ⌊(d − 1) / 2⌋ = " + std::to_string(task.corrects) + ".";
    case ExerciseKind::Decoding: {
        const ReceivedAnalysis analysis = analyseReceived(task.font, task.sentDigit, task.received);
        std::string text = mark + "Передали цифру " + std::to_string(task.sentDigit) + ", исказились " +
                           countOf(analysis.flippedDots, "точка", "точки", "точек") + ". Ближайш" +
                           (analysis.nearest.size() == 1 ? "ая цифра: " : "ие цифры: ") + digitList(analysis.nearest) +
                           " (расстояние " + std::to_string(analysis.distances[analysis.nearest.front()]) + "). Ответ: " +
                           decodingChoiceText(task.decodesTo) + ".";
        return text;
    }
    case ExerciseKind::Design: {
        if (answer.dots == Glyph{} && !verdict.right())
            return mark + "Не изменено ни одной точки. Хватит " +
                   countOf(task.fewestFlips, "изменения", "изменений", "изменений") + ", например: " +
                   dotList(task.designFlips) + ".";
        std::string text = mark + "С вашими изменениями (" + countOf(verdict.flips, "точка", "точки", "точек") +
                           ") расстояние кода — " + std::to_string(verdict.reachedDistance) + ", нужно не меньше " +
                           std::to_string(task.target) + ".";
        if (!verdict.right())
            text += " Наименьшее число изменений — " + std::to_string(task.fewestFlips) + ", например точки " +
                    dotList(task.designFlips) + ".";
        return text;
    }
    }
    return {};
}

} // namespace tochkomer
