// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/exercise_results.h"

#include "engine/tasks/exercise_texts.h"

#include <algorithm>
#include <charconv>

namespace tochkomer {

namespace {

// Checks what a student types before a run and turns the finished run into a CSV table and a name
// for its file. Name, variant and file name go through the same trimming, so spaces around the
// text count in none of them. The two parsers report a problem as a sentence for the student and
// throw nothing of their own. resultsCsv reads the session's records in order, takes the wording
// from the task texts, and passes free text through csvField and times through csvSeconds, so a
// comma within a field cannot shift the columns.
constexpr std::size_t LongestName = 60; // characters, as many as the name's box takes

// Counts code points by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. Sixty
// Cyrillic letters take 120 bytes but count as 60.
std::size_t characters(const std::string& utf8)
{
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string trimmed(const std::string& text)
{
    // Strips spaces and nothing else: a tab at either end stays, so that the control character
    // check can report it.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<std::string> studentNameProblem(const std::string& name)
{
    const std::string name_ = trimmed(name);
    if (name_.empty())
        return "Введите фамилию и имя ученика.";
    if (name_.find('/') != std::string::npos || name_.find('\\') != std::string::npos)
        return "Имя не может содержать знаки «/» и «\\».";
    for (std::size_t i = 0; i < name_.size(); ++i) {
        // Plain char may be signed; without the cast, bytes of Cyrillic letters could be negative
        // and pass for control characters.
        const auto byte = static_cast<unsigned char>(name_[i]);
        // C0 controls, DEL, and the C1 controls that UTF-8 writes as C2 80 to C2 9F.
        const bool c1 = byte == 0xC2 && i + 1 < name_.size() && static_cast<unsigned char>(name_[i + 1]) <= 0x9F &&
                        static_cast<unsigned char>(name_[i + 1]) >= 0x80;
        if (byte < 0x20 || byte == 0x7F || c1)
            return "Имя не может содержать управляющие символы (табуляцию, перевод строки и подобные).";
    }
    if (name_ == "." || name_ == "..")
        return "Имя не может состоять из одних точек.";
    if (characters(name_) > LongestName)
        return "Имя слишком длинное: не больше " + std::to_string(LongestName) + " знаков.";
    return std::nullopt;
}

VariantParse parseVariant(const std::string& text)
{
    std::string digits = trimmed(text);
    TaskSetting setting = TaskSetting::Training;
    // The exam's letter in either case, Cyrillic or the Latin one that looks the same.
    for (const char* marker : {"К", "к", "K", "k"})
        if (digits.rfind(marker, 0) == 0) {
            // The marker's own byte length is cut off, two for a Cyrillic letter and one for a
            // Latin one. Trimming again lets "К 17" read as 17.
            digits = trimmed(digits.substr(std::string(marker).size()));
            setting = TaskSetting::Exam;
            break;
        }
    const std::string range = "от " + std::to_string(FirstVariant) + " до " + std::to_string(LastVariant);
    if (digits.empty())
        return {0, "Введите номер варианта: целое число " + range + "."};
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return {0, "Номер варианта — целое число " + range + ", без других знаков."};
        value = value * 10 + (c - '0');
        // Checked after each digit, so that a long row of digits stops here before value can
        // overflow.
        if (value > LastVariant)
            return {0, "Такого варианта нет: номер должен быть " + range + "."};
    }
    if (value < FirstVariant)
        return {0, "Такого варианта нет: номер должен быть " + range + "."};
    return {int(value), {}, setting};
}

std::string resultsCsv(const std::string& student, const ExerciseSession& session)
{
    std::string csv = "\xEF\xBB\xBF";
    csv += "Ученик,Вариант,№,Уровень,Задание,Ответ ученика,Правильный ответ,Время (с),Баллы,Из,Версия заданий\n";
    const std::string version = "," + std::to_string(session.taskVersion()) + "\n";
    const std::string who = csvField(trimmed(student)) + "," + variantLabel(session.variant(), session.setting()) + ",";
    int number = 0;
    double totalSeconds = 0;
    for (const ExerciseRecord& record : session.records()) {
        totalSeconds += record.seconds;
        csv += who + std::to_string(++number) + "," + std::to_string(record.task.level) + "," +
               csvField(taskText(record.task)) + "," +
               csvField(record.answer ? answerText(record.task, *record.answer) : "пропущено") + "," +
               csvField(rightAnswerText(record.task)) + "," + csvSeconds(record.seconds) + "," +
               std::to_string(record.verdict.points) + "," + std::to_string(PointsPerTask) + version;
    }
    // The number, level and both answer columns stay empty, which keeps the total's time and
    // points under their headings. Skipped tasks add to the time too.
    csv += who + ",," + csvField("Итого") + ",,," + csvSeconds(totalSeconds) + "," + std::to_string(session.points()) + "," +
           std::to_string(session.maxPoints()) + version;
    return csv;
}

std::string csvField(const std::string& text)
{
    std::string safe = text;
    // Tested before quoting, on the text's own first character: =1+1 comes out as "'=1+1", and a"b
    // as "a""b".
    if (!safe.empty() && std::string("=+-@").find(safe.front()) != std::string::npos)
        safe.insert(0, "'");
    std::string quoted = "\"";
    for (const char c : safe)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csvSeconds(double seconds)
{
    // Not printf: it writes the decimal comma of a Russian locale, which splits the field.
    char text[32];
    // to_chars ignores the locale. A number too long for the buffer gives an error code, and the
    // field then reads 0.0.
    const auto written = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 1);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0.0");
}

std::string resultsFileName(const std::string& student, int variant, TaskSetting setting)
{
    // A file dialog reads a quoted text as a list of files, and a USB stick's file system
    // refuses these characters; a double quote becomes a single one, the rest "_".
    std::string safe;
    for (const char c : trimmed(student)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"')
            safe += '\'';
        else if (byte < 0x20 || byte == 0x7F || std::string("*/:<>?\\|").find(c) != std::string::npos)
            safe += '_';
        else
            safe += c;
    }
    return safe + ", вариант " + variantLabel(variant, setting) + ".csv";
}

} // namespace tochkomer
