// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/moodle_bank.h"

#include "engine/common/base64.h"
#include "engine/common/random_source.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/glyph_picture.h"
#include "engine/tasks/task_words.h"
#include "engine/tasks/xml_text.h"

#include <algorithm>
#include <set>

namespace tochkomer {

namespace {

std::string number(int n)
{
    return std::to_string(n);
}

// Takes plain text, not markup: a tag passed in would be escaped and shown as characters. Ready
// HTML is joined on after the call, as solution() does.
std::string paragraph(const std::string& text)
{
    return "<p>" + xmlEscaped(text) + "</p>";
}

// The glyphs a task is asked on, captioned, the digit a design changes named so.
std::vector<CaptionedGlyph> glyphsOf(const Exercise& task)
{
    std::vector<CaptionedGlyph> glyphs;
    for (const TaskWord& word : taskWords(task)) {
        // A negative digit marks the received word, which has no digit of its own to name.
        std::string caption = word.digit < 0 ? "принято" : "цифра " + number(word.digit);
        if (task.kind == ExerciseKind::Design && word.digit == task.designDigit)
            caption += " (меняем)";
        glyphs.push_back({word.dots, std::move(caption), word.changed});
    }
    return glyphs;
}

// What a screen reader says instead of the picture.
std::string pictureAlternative(const std::vector<CaptionedGlyph>& glyphs)
{
    std::string text;
    for (const CaptionedGlyph& glyph : glyphs)
        text += (text.empty() ? "" : "; ") + glyph.caption + ": " + litDotsText(glyph.dots);
    return text;
}

// The serial counts from 0 and is shown from 1: variant 12, level 3, serial 0 gives "12-3-1". Both
// the picture's file name and the question's idnumber are built on this tag, so changing its form
// changes both.
std::string taskTag(const Exercise& task)
{
    return number(task.variant) + "-" + number(task.level) + "-" + number(task.serial + 1);
}

// The task's text, its glyphs as an embedded picture, then what the kind asks below them.
std::string questionText(const Exercise& task, const std::string& lead, const std::string& after)
{
    // `lead` is plain text and is escaped here, while `after` is added as it stands and so must
    // already be HTML.
    std::string html = paragraph(lead);
    std::string files;
    const std::vector<CaptionedGlyph> glyphs = glyphsOf(task);
    if (!glyphs.empty()) {
        // The name is made once because the image's address in the HTML and the attached file
        // element must agree, or the picture would not be found.
        const std::string file = "glyphs-" + taskTag(task) + ".svg";
        const PictureSize size = glyphPictureSize(int(glyphs.size()));
        html += "<p><img src=\"@@PLUGINFILE@@/" + file + "\" alt=\"" + xmlEscaped(pictureAlternative(glyphs)) +
                "\" width=\"" + number(size.width) + "\" height=\"" + number(size.height) +
                "\" style=\"max-width: 100%; height: auto;\"></p>";
        // The file element goes beside the text element, not inside its CDATA. Base64 keeps the
        // SVG's own tags from being read as part of the bank's XML.
        files = "<file name=\"" + file + "\" path=\"/\" encoding=\"base64\">" + base64(glyphPictureSvg(glyphs)) + "</file>";
    }
    html += after;
    return "<questiontext format=\"html\"><text>" + cdata(html) + "</text>" + files + "</questiontext>";
}

// CDATA only carries the HTML through the XML parser. What is text within that HTML must have been
// escaped before, which paragraph() does.
std::string textElement(const char* name, const std::string& html)
{
    return "<" + std::string(name) + " format=\"html\"><text>" + cdata(html) + "</text></" + name + ">";
}

std::string rightAnswerLine(const Exercise& task)
{
    return paragraph("Правильный ответ: " + rightAnswerText(task) + ".");
}

// The worked answer after any attempt: the program's explanation of the right answer, without
// the mark it gives the student who answered so.
std::string solution(const Exercise& task)
{
    // A design task has many right answers, so its solution gives only the line with the right
    // answer.
    if (task.kind == ExerciseKind::Design)
        return rightAnswerLine(task);
    // The right answer is put through the same check as a student's, because explanationText needs
    // a verdict to explain.
    const ExerciseAnswer right = rightAnswer(task);
    std::string text = explanationText(task, right, checkAnswer(task, right));
    // Searching backwards from position 0 can match only at the very start, so the same words
    // further on stay. The size is in bytes: five Cyrillic letters of two bytes, a dot and a space
    // make 12.
    if (const std::string mark = "Верно. "; text.rfind(mark, 0) == 0)
        text.erase(0, mark.size());
    return paragraph(text) + rightAnswerLine(task);
}

// The head every question shares: name, text, the worked answer, points and a fixed id.
std::string questionHead(const Exercise& task, const std::string& type, const std::string& text)
{
    // The question element is left open, so each caller must add what its type needs and then
    // close it. `text` is a whole questiontext element, already built by questionText().
    return "<question type=\"" + type + "\"><name><text>" +
           xmlEscaped("Вариант " + number(task.variant) + ", уровень " + number(task.level) + ", задание " +
                      number(task.serial + 1) + " (задания версии " + number(task.version) + ")") +
           "</text></name>" + text + textElement("generalfeedback", solution(task)) + "<defaultgrade>" +
           number(PointsPerTask) + "</defaultgrade><penalty>0</penalty><hidden>0</hidden><idnumber>tochkomer-" +
           taskTag(task) + "</idnumber>";
}

// Two answers cover every input: the exact number with tolerance 0 earns 100 percent, and the
// wildcard "*" takes the rest for 0 and shows the right answer. The exact one must come first, as
// Moodle uses the first answer that matches.
std::string numericalQuestion(const Exercise& task, const std::string& lead, int right)
{
    return questionHead(task, "numerical", questionText(task, lead, "")) + "<answer fraction=\"100\" format=\"moodle_auto_format\"><text>" +
           number(right) + "</text><feedback format=\"html\"><text>" + cdata(paragraph("Верно.")) +
           "</text></feedback><tolerance>0</tolerance></answer>" +
           "<answer fraction=\"0\" format=\"moodle_auto_format\"><text>*</text><feedback format=\"html\"><text>" +
           cdata(rightAnswerLine(task)) + "</text></feedback><tolerance>0</tolerance></answer></question>";
}

// A field of weight 1 with tolerance 0: for 4 it is "{1:NUMERICAL:=4:0}".
std::string clozeNumber(int right)
{
    return "{1:NUMERICAL:=" + number(right) + ":0}";
}

// "~" parts the choices and "=" marks the right one: a, b, c with `right` 1 give
// "{1:MULTICHOICE:a~=b~c}". These signs belong to the cloze syntax, so each choice goes through
// clozeLiteral first. An index past the end would leave no choice marked.
std::string clozeChoice(const std::vector<std::string>& choices, std::size_t right)
{
    std::string cloze = "{1:MULTICHOICE:";
    for (std::size_t i = 0; i < choices.size(); ++i)
        cloze += (i ? "~" : "") + std::string(i == right ? "=" : "") + clozeLiteral(choices[i]);
    return cloze + "}";
}

// A cloze question has no answer elements: its fields and their right answers sit inside `parts`,
// within the question's text.
std::string clozeQuestion(const Exercise& task, const std::string& lead, const std::string& parts)
{
    return questionHead(task, "cloze", questionText(task, lead, parts)) + "</question>";
}

std::string choiceQuestion(const Exercise& task, const std::string& lead)
{
    std::string xml = questionHead(task, "multichoice", questionText(task, lead, "")) +
                      "<single>true</single><shuffleanswers>1</shuffleanswers><answernumbering>abc</answernumbering>" +
                      textElement("correctfeedback", paragraph("Верно.")) +
                      textElement("partiallycorrectfeedback", paragraph("Частично верно.") + rightAnswerLine(task)) +
                      textElement("incorrectfeedback", paragraph("Неверно.") + rightAnswerLine(task));
    // The text is escaped even inside CDATA, because once the XML is read the choice is still
    // shown as HTML.
    for (const MoodleChoice& choice : moodleChoices(task))
        xml += "<answer fraction=\"" + number(choice.fraction) + "\" format=\"html\"><text>" + cdata(xmlEscaped(choice.text)) +
               "</text><feedback format=\"html\"><text></text></feedback></answer>";
    return xml + "</question>";
}

std::string essayQuestion(const Exercise& task, const std::string& lead)
{
    // The marking rule for the teacher, filled with this task's numbers. With target 5 and
    // fewestFlips 3, a distance of 5 reached with three dots earns two points, with four dots one
    // point, and a distance of 4 earns none.
    const std::string check =
        "Примените изменения ученика к цифре " + number(task.designDigit) + " и найдите расстояние кода из цифр " +
        [&] {
            std::vector<std::string> digits;
            for (const int digit : task.digits)
                digits.push_back(number(digit));
            return listed(digits);
        }() +
        ". Два балла — если оно не меньше " + number(task.target) + " и изменено не больше " +
        countOf(task.fewestFlips, DotsGenitive) + "; один балл — если оно не меньше " + number(task.target) +
        ", но точек изменено больше; ноль — если оно меньше " + number(task.target) + ".";
    // The rule and the example answer go into graderinfo, the teacher's notes, while the template
    // puts the opening words into the student's answer field.
    return questionHead(task, "essay", questionText(task, lead, "")) +
           "<responseformat>editor</responseformat><responserequired>1</responserequired>"
           "<responsefieldlines>3</responsefieldlines><attachments>0</attachments><attachmentsrequired>0</attachmentsrequired>" +
           textElement("graderinfo", paragraph(check) + rightAnswerLine(task)) +
           textElement("responsetemplate", paragraph("Изменяю точки: ")) + "</question>";
}

// Picks the Moodle question type for each kind. moodleMarking() describes the same choice to the
// teacher, so the two must be changed together.
std::string question(const Exercise& task)
{
    switch (task.kind) {
    case ExerciseKind::PairDistance:
        return numericalQuestion(task, taskText(task), task.distance);
    case ExerciseKind::DifferingDots:
        return choiceQuestion(task, "В каких точках различаются цифры " + number(task.digits[0]) + " и " +
                                        number(task.digits[1]) + "? Выберите верный ответ.");
    case ExerciseKind::SmallCode:
        return choiceQuestion(task, taskText(task) + " Выберите верный ответ.");
    case ExerciseKind::DistancePower:
        // Both questions about the least distance have one number as their answer. What a distance
        // buys has two, detected and corrected, and so needs a cloze question with two fields.
        if (task.power != PowerQuestion::WhatItBuys)
            return numericalQuestion(task, taskText(task), task.distance);
        return clozeQuestion(task, taskText(task),
                             "<p>Обнаруживает ошибок (не более): " + clozeNumber(task.detects) + "</p><p>Исправляет ошибок (не более): " +
                                 clozeNumber(task.corrects) + "</p>");
    case ExerciseKind::Decoding: {
        std::vector<std::string> outputs;
        // Starts at the first choice, so decodesTo must be one of the task's digits or the tie
        // value for the right choice to be marked.
        std::size_t right = 0;
        for (const int digit : task.digits) {
            // The size before the push is the index this digit is about to take: digits 1, 4, 7
            // with decodesTo 4 give 1.
            if (digit == task.decodesTo)
                right = outputs.size();
            outputs.push_back(decodingChoiceText(digit));
        }
        if (task.decodesTo == DecodesToTie)
            right = outputs.size();
        // The tie is offered last in every decoding task, whether or not it is the answer, so its
        // presence gives nothing away.
        outputs.push_back(decodingChoiceText(DecodesToTie));
        return clozeQuestion(task, taskText(task),
                             "<p>Приёмник выдаст: " + clozeChoice(outputs, right) + "</p><p>Ошибку он " +
                                 clozeChoice({noticeChoiceText(true), noticeChoiceText(false)}, task.noticed ? 0 : 1) + "</p>");
    }
    case ExerciseKind::Design:
        return essayQuestion(task, taskText(task) + " Напишите номера точек, которые вы измените.");
    }
    return {};
}

// Returns indexes from 0 in rising order, either of the set dots or of the unset ones. Together
// the two lists cover the whole glyph.
std::vector<int> setDots(const Glyph& dots, bool set)
{
    std::vector<int> found;
    for (int dot = 0; dot < GlyphDots; ++dot)
        if ((dots[dot] != 0) == set)
            found.push_back(dot);
    return found;
}

// Orders by the first digit, then by the second: {1, 9} comes before {2, 3}, and {2, 3} before {2,
// 5}.
bool pairBefore(DigitPair a, DigitPair b)
{
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

} // namespace

// The default covers the kinds that question() asks as numerical or cloze. A new kind would land
// there too, so it needs its own case if it is asked in another way.
MoodleMarking moodleMarking(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::DifferingDots:
    case ExerciseKind::SmallCode: return MoodleMarking::ChoosingAnAnswer;
    case ExerciseKind::Design: return MoodleMarking::ByTheTeacher;
    default: return MoodleMarking::AsTheProgram;
    }
}

std::string moodleMarkingText(ExerciseKind kind)
{
    const std::string title = kindTitle(kind);
    switch (moodleMarking(kind)) {
    case MoodleMarking::AsTheProgram:
        return title + ": Moodle оценивает так же, как программа.";
    case MoodleMarking::ChoosingAnAnswer:
        return title + ": ученик выбирает один ответ из нескольких; каждый ответ стоит столько, сколько за него даёт программа (за один неверный шаг — половина баллов).";
    case MoodleMarking::ByTheTeacher:
        return title + ": верных ответов много, и Moodle не может их проверить — ответ проверяет учитель (вопрос-эссе, правило проверки приложено).";
    }
    return title;
}

// Builds wrong answers by altering copies of the right one, then drops those that read alike and
// has checkAnswer price the rest. No share of the points is written by hand, so the choices follow
// the program's marking if it changes.
std::vector<MoodleChoice> moodleChoices(const Exercise& task)
{
    std::vector<ExerciseAnswer> answers;
    const ExerciseAnswer right = rightAnswer(task);
    answers.push_back(right);
    // Which dot or pair goes missing or is added: the same for the same task on every machine.
    RandomSource random(std::uint64_t(task.variant) * 1000003u + std::uint64_t(task.level) * 101u + std::uint64_t(task.serial));
    // The list must not be empty, since the draw is used as an index. Each call moves the
    // generator on, so adding, removing or reordering draws changes the choices of existing tasks.
    const auto pick = [&](const auto& from) { return from[random.below(std::uint32_t(from.size()))]; };
    if (task.kind == ExerciseKind::DifferingDots) {
        // Both lists are drawn from below, so the two digits must differ in at least one dot and
        // agree in at least one.
        const std::vector<int> lit = setDots(task.differing, true), dark = setDots(task.differing, false);
        const int missed = pick(lit), extra = pick(dark);
        int secondMissed = pick(lit);
        // Draws again until the second dot is another one. The size check prevents an endless loop
        // when only one dot differs; the last answer then equals the first wrong one and is
        // dropped as a repeat.
        while (lit.size() > 1 && secondMissed == missed)
            secondMissed = pick(lit);
        // One copy is changed step by step. If dots 2, 9, 17 differ, 9 is missed, 4 is extra and
        // 17 is missed second, the wrong answers are 2, 17; then 2, 4, 17; then 2, 4, 9, 17; then
        // 2 alone.
        ExerciseAnswer answer = right;
        answer.dots[std::size_t(missed)] = 0;
        answers.push_back(answer); // one dot missed
        answer.dots[std::size_t(extra)] = 1;
        answers.push_back(answer); // one missed, one too many
        answer = right;
        answer.dots[std::size_t(extra)] = 1;
        answers.push_back(answer); // one too many
        answer = right;
        answer.dots[std::size_t(missed)] = 0;
        answer.dots[std::size_t(secondMissed)] = 0;
        answers.push_back(answer); // two missed
    } else if (task.kind == ExerciseKind::SmallCode) {
        // Pairs of the code that do not belong to the right answer. For digits 1, 4, 7 with 1–4
        // right, these are 1–7 and 4–7. The comparison is exact, so both sides must name a pair's
        // digits in the same order.
        std::vector<DigitPair> others;
        for (std::size_t a = 0; a < task.digits.size(); ++a)
            for (std::size_t b = a + 1; b < task.digits.size(); ++b)
                if (const DigitPair pair{task.digits[a], task.digits[b]};
                    std::find(right.pairs.begin(), right.pairs.end(), pair) == right.pairs.end())
                    others.push_back(pair);
        ExerciseAnswer answer = right;
        // With a single right pair, taking it away would leave an answer with no pairs, so this
        // choice is skipped.
        if (right.pairs.size() > 1) {
            answer.pairs.erase(answer.pairs.begin() + random.below(std::uint32_t(answer.pairs.size())));
            answers.push_back(answer); // the right d, a pair missed
        }
        // Nothing is left to add when every pair of the code is already in the right answer.
        if (!others.empty()) {
            answer = right;
            answer.pairs.push_back(pick(others));
            // Puts the added pair in its place among the others; left at the end, it could be
            // spotted by its position.
            std::sort(answer.pairs.begin(), answer.pairs.end(), pairBefore);
            answers.push_back(answer); // the right d, a pair too many
        }
        answer = right;
        answer.number = right.number + 1;
        answers.push_back(answer); // d one too large
        // A right distance of 3 is offered with 4 and 2. For 1, one less would be 0, so 3 is used
        // beside 2. The pairs stay right in both.
        answer.number = right.number > 1 ? right.number - 1 : right.number + 2;
        answers.push_back(answer); // d one too small
    } else {
        return {};
    }
    std::vector<MoodleChoice> choices;
    // Repeats are judged by the text the student sees. The right answer was put in first, so it is
    // the one kept if another reads the same.
    std::set<std::string> seen;
    for (const ExerciseAnswer& answer : answers) {
        std::string text = answerText(task, answer);
        if (!seen.insert(text).second)
            continue;
        // Multiplying before dividing matters in whole numbers: 1 point of 2 gives 50, while
        // dividing first would give 0.
        choices.push_back({answer, std::move(text), checkAnswer(task, answer).points * 100 / PointsPerTask});
    }
    return choices;
}

int moodleTaskCount(const MoodleBankRequest& request)
{
    // Without this a reversed range would give a zero or negative count. Both ends belong to the
    // range: variants 3 to 5 at two levels make 6 tasks.
    if (request.lastVariant < request.firstVariant)
        return 0;
    return (request.lastVariant - request.firstVariant + 1) * int(request.levels.size());
}

// Only the first problem found is reported. The bounds are checked before the count, so the
// multiplication in moodleTaskCount works on variants already known to be in range.
std::optional<std::string> moodleBankProblem(const MoodleBankRequest& request)
{
    if (request.firstVariant < FirstVariant || request.lastVariant > LastVariant)
        return "Варианты бывают с " + number(FirstVariant) + " по " + number(LastVariant) + ".";
    if (request.lastVariant < request.firstVariant)
        return "Последний вариант не может быть меньше первого.";
    if (request.levels.empty())
        return "Не выбрано ни одного уровня.";
    for (const int level : request.levels)
        if (level < FirstLevel || level > LastLevel)
            return "Нет уровня " + number(level) + ".";
    if (const int count = moodleTaskCount(request); count > MoodleBankMostTasks)
        return "Это " + countOf(count, Tasks) + ", а в одном файле помещается не больше " +
               countOf(MoodleBankMostTasks, TasksGenitive) + ": выберите меньше вариантов или уровней.";
    return std::nullopt;
}

// Each slash starts a nested category, and $course$ stands for the course the file is imported
// into.
std::string moodleCategory(int level)
{
    // Each version's questions apart: a bank of later tasks does not mix with an earlier one.
    return "$course$/Точкомер/Задания версии " + number(TaskVersion) + "/Уровень " + number(level);
}

// An empty result means either a request that moodleBankProblem rejects or a stop by `goOn`; a
// caller that must tell them apart asks moodleBankProblem first.
std::optional<std::string> moodleBankXml(const MoodleBankRequest& request, const std::function<bool(int)>& goOn)
{
    if (moodleBankProblem(request))
        return std::nullopt;
    std::vector<int> levels = request.levels;
    // Sorting must come before unique, which drops only neighbouring repeats: 3, 1, 3 becomes 1,
    // 3. Each level thus gets one category and its tasks are written once.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    int written = 0;
    for (const int level : levels) {
        // Moodle files questions under the category named last before them, so this entry must
        // precede the level's tasks.
        xml += "<question type=\"category\"><category><text>" + xmlEscaped(moodleCategory(level)) +
               "</text></category><info format=\"html\"><text>" + cdata(paragraph(levelTitle(level))) +
               "</text></info></question>\n";
        for (int variant = request.firstVariant; variant <= request.lastVariant; ++variant) {
            xml += question(makeExercise(variant, level, 0)) + "\n";
            // The count runs on across levels and includes the question just added. A false answer
            // discards the whole text, so no partial bank is returned.
            if (goOn && !goOn(++written))
                return std::nullopt;
        }
    }
    return xml + "</quiz>\n";
}

} // namespace tochkomer
