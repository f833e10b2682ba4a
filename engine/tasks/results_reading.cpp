// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/results_reading.h"

#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_results.h"

#include <array>
#include <cstdlib>

namespace tochkomer {

namespace {

const std::array<const char*, 10> Columns = {"Ученик",           "Вариант",   "№",     "Уровень", "Задание",
                                             "Ответ ученика",    "Правильный ответ", "Время (с)", "Баллы", "Из"};
enum Column { Student, Variant, Number, Level, Task, Answer, RightAnswer, Seconds, Points, OutOf };

enum class Utf8 { Valid, CutShort, Invalid };

// Whether the text is UTF-8; a letter begun at the very end and not finished is a file cut short.
Utf8 utf8Check(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        if (length == 0)
            return Utf8::Invalid;
        for (int k = 1; k < length; ++k) {
            if (i + std::size_t(k) == text.size())
                return Utf8::CutShort;
            if ((static_cast<unsigned char>(text[i + std::size_t(k)]) & 0xC0) != 0x80)
                return Utf8::Invalid;
        }
        i += std::size_t(length);
    }
    return Utf8::Valid;
}

// The apostrophe the results file puts before a text a spreadsheet would take for a formula.
std::string unguarded(const std::string& text)
{
    if (text.size() > 1 && text[0] == '\'' && std::string("=+-@").find(text[1]) != std::string::npos)
        return text.substr(1);
    return text;
}

std::optional<int> wholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::atoi(text.c_str());
}

std::optional<double> secondsOf(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos || text.find('.') != text.rfind('.'))
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

ResultsFileFault at(int line, std::string fault)
{
    return {line, std::move(fault)};
}

} // namespace

std::optional<std::vector<std::string>> nextCsvRecord(const std::string& text, std::size_t& at, int& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at++];
        if (quoted) {
            if (c == '"') {
                if (at < text.size() && text[at] == '"') {
                    fields.back() += '"';
                    ++at;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '\n') {
            ++line;
            break;
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

std::variant<ResultsFileContent, ResultsFileFault> readResultsFile(const std::string& bytes)
{
    switch (utf8Check(bytes)) {
    case Utf8::Invalid:
        return at(0, "файл не в кодировке UTF-8: его, видимо, пересохранили в другой кодировке; "
                     "сохраните его снова как «CSV UTF-8»");
    case Utf8::CutShort:
        return at(0, "файл оборван на середине буквы: он записан или скопирован не до конца");
    case Utf8::Valid:
        break;
    }
    std::string text = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    std::size_t position = 0;
    int line = 1;
    const auto header = nextCsvRecord(text, position, line);
    if (!header || header->size() < 2 || (*header)[0] != Columns[Student])
        return at(1, "это не файл результатов заданий: первая строка не начинается со столбца «Ученик»");
    for (std::size_t c = 0; c < Columns.size(); ++c)
        if (c >= header->size() || (*header)[c] != Columns[c])
            return at(1, std::string("нет столбца «") + Columns[c] + "» на своём месте");
    if (header->size() != Columns.size())
        return at(1, "лишние столбцы после «Из»");

    ResultsFileContent content;
    bool total = false;
    while (position < text.size()) {
        const int start = line;
        const auto record = nextCsvRecord(text, position, line);
        if (!record)
            return at(start, "строка оборвана: кавычка не закрыта");
        if (record->size() == 1 && record->front().empty())
            continue; // an empty line
        if (total)
            return at(start, "строки после строки «Итого»");
        if (record->size() != Columns.size())
            return at(start, "в строке " + std::to_string(record->size()) + " полей вместо " +
                                 std::to_string(Columns.size()) + ": она оборвана или испорчена");
        const std::vector<std::string>& f = *record;
        const std::string student = unguarded(f[Student]);
        const VariantParse variant = parseVariant(f[Variant]);
        if (!variant.problem.empty())
            return at(start, "вариант «" + f[Variant] + "»: " + variant.problem);
        if (content.rows.empty() && !total) {
            if (auto problem = studentNameProblem(student))
                return at(start, *problem);
            content.student = student;
            content.variant = variant.variant;
            content.setting = variant.setting;
        } else if (student != content.student || variant.variant != content.variant ||
                   variant.setting != content.setting) {
            return at(start, "в одном файле два ученика или два варианта");
        }
        const auto seconds = secondsOf(f[Seconds]);
        const auto points = wholeNumber(f[Points]);
        const auto outOf = wholeNumber(f[OutOf]);
        if (!seconds || !points || !outOf)
            return at(start, "время, баллы и «из» должны быть числами");
        if (f[Task] == "Итого" && f[Number].empty()) {
            total = true;
            content.totalPoints = *points;
            content.totalOutOf = *outOf;
            content.totalSeconds = *seconds;
            continue;
        }
        const auto number = wholeNumber(f[Number]);
        const auto level = wholeNumber(f[Level]);
        if (!number || *number != int(content.rows.size()) + 1)
            return at(start, "номер задания «" + f[Number] + "» не по порядку");
        if (!level || *level < FirstLevel || *level > LastLevel)
            return at(start, "нет такого уровня: «" + f[Level] + "»");
        content.rows.push_back(
            {start, *level, unguarded(f[Task]), unguarded(f[Answer]), unguarded(f[RightAnswer]), *seconds, *points, *outOf});
    }
    if (!total)
        return at(line, "нет строки «Итого»: файл оборван");
    if (content.rows.empty())
        return at(0, "в файле нет ни одного задания");
    return content;
}

} // namespace tochkomer
