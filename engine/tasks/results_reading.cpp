// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/results_reading.h"

#include "engine/common/russian_words.h"
#include "engine/common/utf8_text.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_texts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tochkomer {

namespace {

// The last column, the tasks' version, is missing from files written before it came.
const std::array<const char*, 11> Columns = {"Ученик",    "Вариант", "№",     "Уровень", "Задание",       "Ответ ученика",
                                             "Правильный ответ", "Время (с)", "Баллы", "Из", "Версия заданий"};
// The values index both Columns and a record's fields, so their order must match the array's.
// Version, the last, is 10, which is also the number of fields in a row that has no version
// column.
enum Column { Student, Variant, Number, Level, Task, Answer, RightAnswer, Seconds, PointsColumn, OutOf, Version };

// The tasks of a file of before the version column came: the release that last wrote such files
// made version 2's, earlier ones version 1's, told by their wording.
constexpr int UnnamedVersion = 2;

// The apostrophe the results file puts before a text a spreadsheet would take for a formula.
std::string unguarded(const std::string& text)
{
    // The apostrophe goes only when one of = + - @ follows it: "'-5" becomes "-5", while "'abc"
    // and a lone "'" stay as they are.
    if (text.size() > 1 && text[0] == '\'' && std::string("=+-@").find(text[1]) != std::string::npos)
        return text.substr(1);
    return text;
}

bool allDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Takes digits alone, so a sign, a space or an empty field gives nothing. Nine digits at most keep
// the value, up to 999999999, inside a 32-bit int; leading zeros pass, "007" being 7.
std::optional<int> wholeNumber(const std::string& text)
{
    int value = 0;
    if (!allDigits(text) || text.size() > 9)
        return std::nullopt;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A time as the tasks window writes it, "11.3", or as a Russian spreadsheet does, "11,3";
// not the locale's reading, which would drop what follows the other mark.
std::optional<double> secondsOf(std::string text)
{
    // With the comma turned into a dot, "11,3" and "11.3" take the same path. std::from_chars
    // reads a dot whatever the locale is.
    std::replace(text.begin(), text.end(), ',', '.');
    // The first and last dot must be the same one, so "1.2.3" is refused; with no dot both
    // searches give npos and "11" passes.
    if (text.empty() || text.size() > 20 || text.front() == '.' || text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find('.') != text.rfind('.'))
        return std::nullopt;
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string quoted(const std::string& text)
{
    return "«" + quotedStart(text) + "»";
}

ResultsFileFault at(int line, std::string fault)
{
    return {line, std::move(fault)};
}

// The fields' separator: a spreadsheet set for Russian saves with semicolons, since the comma
// is its decimal mark. The first of the two outside quotes on the first line decides.
char separatorOf(const std::string& text)
{
    bool inQuotes = false;
    for (const char c : text) {
        // A doubled quote inside a quoted field flips the flag twice, so the state is right again
        // after it.
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == ',' || c == ';'))
            return c;
        else if (!inQuotes && c == '\n')
            break;
    }
    return ',';
}

// A row written by an earlier version under a Russian locale: its time came out with a
// decimal comma and no quotes, as two fields of digits. They are joined back into one.
void joinCommaTime(std::vector<std::string>& fields)
{
    // Ten columns and one extra field make Version + 1 = 11. Fields "11" and "3" at Seconds and
    // after it become "11.3", and the points and maximum move back to their own indices. The
    // second part must be a single digit; other rows are left alone and fail the caller's field
    // count.
    if (fields.size() == Version + 1 && allDigits(fields[Seconds]) && allDigits(fields[Seconds + 1]) &&
        fields[Seconds + 1].size() == 1) {
        fields[Seconds] += "." + fields[Seconds + 1];
        fields.erase(fields.begin() + Seconds + 1);
    }
}

// Besides finding a fault, this sets `columns` to 11 or 10, the field count that readResultsFile
// then demands of every row that isn't blank. header[0] can be read because nextCsvRecord returns
// at least one field.
std::optional<ResultsFileFault> headerFault(const std::vector<std::string>& header, std::size_t& columns)
{
    if (header.size() < 2 || header[0] != Columns[Student])
        return at(1, "это не файл результатов заданий: первая строка не начинается со столбца «Ученик», в ней " +
                         (header[0].empty() ? std::string("первое поле пусто") : "первое поле — " + quoted(header[0])));
    // A file names its tasks' version where the column stands, whatever a spreadsheet added after it.
    columns = header.size() >= Columns.size() && header[Version] == Columns[Version] ? Columns.size() : Columns.size() - 1;
    for (std::size_t c = 0; c < columns; ++c)
        if (c >= header.size() || header[c] != Columns[c])
            return at(1, std::string("нет столбца «") + Columns[c] + "» на своём месте: " +
                             (c >= header.size() ? std::string("столбцы кончились раньше")
                                                 : "на его месте " + quoted(header[c])));
    // The loop has shown that the header has at least `columns` fields, so a different size means
    // more of them, and header[columns] exists.
    if (header.size() != columns)
        return at(1, "лишние столбцы после «" + std::string(Columns[columns - 1]) + "»: " + quoted(header[columns]));
    return std::nullopt;
}

} // namespace

// Walks the text a character at a time, with `quoted` telling whether separators and line ends are
// plain text. At the end of the text it still returns one empty field, so a caller must stop by
// comparing `at` with the text's size.
std::optional<std::vector<std::string>> nextCsvRecord(const std::string& text, std::size_t& at, int& line, char separator)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at++];
        if (quoted) {
            if (c == '"') {
                // `at` already stands past the quote just read, so this looks at the next
                // character: a""b inside quotes gives a"b, while a single quote closes the quoted
                // part.
                if (at < text.size() && text[at] == '"') {
                    fields.back() += '"';
                    ++at;
                } else {
                    quoted = false;
                }
            } else {
                // A line end inside quotes belongs to the field but is still counted, which keeps
                // later line numbers true to the file.
                if (c == '\n')
                    ++line;
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            // The new field is opened at the separator, so a record ending in one has an empty
            // last field: "a," gives two.
            fields.emplace_back();
        } else if (c == '\n') {
            ++line;
            break;
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so CRLF and LF end a record alike;
            // inside quotes it is kept.
            fields.back() += c;
        }
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

std::variant<ResultsFileContent, ResultsFileFault> readResultsFile(const std::string& bytes)
{
    // The UTF-8 byte order mark that spreadsheets may write has to go first, or the first header
    // field would not equal «Ученик».
    std::string text = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return at(0, "файл пуст: в нём нет ни одной строки результатов");
    switch (checkUtf8(text)) {
    case Utf8Check::Invalid:
        return at(0, "файл не в кодировке UTF-8: его, видимо, пересохранили в другой кодировке; "
                     "сохраните его снова как «CSV UTF-8»");
    case Utf8Check::CutShort:
        return at(0, "файл оборван на середине буквы: он записан или скопирован не до конца");
    case Utf8Check::Valid:
        break;
    }
    const char separator = separatorOf(text);
    std::size_t position = 0;
    int line = 1;
    const auto header = nextCsvRecord(text, position, line, separator);
    if (!header)
        return at(1, "первая строка оборвана: кавычка не закрыта");
    std::size_t columns = 0;
    if (auto fault = headerFault(*header, columns))
        return *fault;
    const bool versionNamed = columns == Columns.size();

    ResultsFileContent content;
    // Zero holds the place until the first row sets the version, against which the later rows are
    // compared.
    content.taskVersion = 0;
    content.earlierWording = !versionNamed;
    bool total = false;
    double rowSeconds = 0;
    while (position < text.size()) {
        // A quoted field may span lines and move `line` on, so the record's first line is kept for
        // the faults and for ResultsRow::line.
        const int start = line;
        auto record = nextCsvRecord(text, position, line, separator);
        if (!record)
            return at(start, "строка оборвана: кавычка не закрыта");
        // A blank line reads as one empty field. It is skipped before the check for rows after the
        // total, so blank lines at the file's end do no harm.
        if (record->size() == 1 && record->front().empty())
            continue; // an empty line
        if (total)
            return at(start, "строки после строки «Итого»");
        // Under semicolons a decimal comma doesn't split its field, so only comma files need the
        // joining. It must come before the field count, which a split row would fail.
        if (!versionNamed && separator == ',')
            joinCommaTime(*record);
        // Past this check the Column indices lie inside the record, except Version, which exists
        // only when versionNamed is true; that is why f[Version] is read under that condition.
        if (record->size() != columns)
            return at(start, "в строке " + countOf(long(record->size()), Fields) + " вместо " + std::to_string(columns) +
                                 ": она оборвана или испорчена");
        const std::vector<std::string>& f = *record;
        const std::string student = unguarded(f[Student]);
        const VariantParse variant = parseVariant(f[Variant]);
        if (!variant.problem.empty())
            return at(start, "вариант " + quoted(f[Variant]) + ": " + variant.problem);
        int version = UnnamedVersion;
        if (versionNamed) {
            const auto named = wholeNumber(f[Version]);
            if (!named || *named < FirstTaskVersion)
                return at(start, "версия заданий " + quoted(f[Version]) + " — не номер версии");
            if (*named > TaskVersion)
                return at(start, "файл записан более новой версией программы: в нём задания версии " +
                                     std::to_string(*named) + ", а эта знает версии до " + std::to_string(TaskVersion));
            version = *named;
        }
        // The first row sets the student, variant, setting and version, and each later one, the
        // total row included, must repeat them. The student's name is checked here once, since
        // later rows have to equal it.
        if (content.rows.empty() && !total) {
            if (auto problem = studentNameProblem(student))
                return at(start, *problem);
            content.student = student;
            content.variant = variant.variant;
            content.setting = variant.setting;
            content.taskVersion = version;
        } else if (student != content.student || variant.variant != content.variant ||
                   variant.setting != content.setting) {
            return at(start, "в одном файле два ученика или два варианта");
        } else if (version != content.taskVersion) {
            return at(start, "в одном файле задания двух версий");
        }
        // These three fields are read before the total row is told apart, so that row must have
        // numbers in them too.
        const auto seconds = secondsOf(f[Seconds]);
        const auto points = wholeNumber(f[PointsColumn]);
        const auto outOf = wholeNumber(f[OutOf]);
        if (!seconds || !points || !outOf)
            return at(start, "время, баллы и «из» должны быть числами");
        if (*seconds > LongestResultsSeconds)
            return at(start, "время " + quoted(f[Seconds]) + " с — больше суток: столько не длится ни один урок");
        // The empty number is needed as well as the word: a numbered row whose task reads «Итого»
        // is still a task. The totals are stored as written and are not compared with the rows'
        // sums here.
        if (f[Task] == "Итого" && f[Number].empty()) {
            // Each row may be within the limit and the sum still over it: two of 50000 s make
            // 100000, more than 86400.
            if (rowSeconds > LongestResultsSeconds)
                return at(start, "время всех заданий вместе — больше суток: столько не длится ни один урок");
            total = true;
            content.totalPoints = *points;
            content.totalOutOf = *outOf;
            content.totalSeconds = *seconds;
            continue;
        }
        const auto number = wholeNumber(f[Number]);
        const auto level = wholeNumber(f[Level]);
        // After two rows the next must be numbered 3, so a row that is lost, repeated or moved by
        // sorting is refused.
        if (!number || *number != int(content.rows.size()) + 1)
            return at(start, "номер задания " + quoted(f[Number]) + " не по порядку: здесь должно быть " +
                                 std::to_string(content.rows.size() + 1));
        if (!level || *level < FirstLevel || *level > LastLevel)
            return at(start, "нет такого уровня: " + quoted(f[Level]));
        rowSeconds += *seconds;
        content.rows.push_back(
            {start, *level, unguarded(f[Task]), unguarded(f[Answer]), unguarded(f[RightAnswer]), *seconds, *points, *outOf});
    }
    // A file cut exactly between two rows has no broken record; only the absent total row shows
    // the loss.
    if (!total)
        return at(0, "нет строки «Итого»: файл оборван");
    // A file holding just a header and a total row gets this far, since the total row may be the
    // first to set the student.
    if (content.rows.empty())
        return at(0, "в файле нет ни одного задания");
    // Files of before the version was named: version 1 is told by its decoding task's wording.
    if (!versionNamed && std::any_of(content.rows.begin(), content.rows.end(),
                                     [](const ResultsRow& row) { return row.task == FirstVersionDecodingQuestion; }))
        content.taskVersion = FirstTaskVersion;
    return content;
}

} // namespace tochkomer
