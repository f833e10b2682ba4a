// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tochkomer {

namespace {


// A field as RFC 4180 has it: quoted, with quotes doubled, where it holds a comma or a quote.
std::string field(const std::string& text)
{
    // Line breaks call for quotes as well, or the record would end early. A "b", c comes out as "A
    // ""b"", c".
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

// Needs count <= total, or the square root's argument may turn negative and the clamps lose their
// order. The interval keeps a width even at a share of 0: for 0 of 100, centre and half are both
// about 0.0185, giving 0 to about 0.037.
ShareInterval shareInterval(std::uint64_t count, std::uint64_t total)
{
    // No words sent would mean dividing by zero; share and both ends stay 0 instead.
    if (total == 0)
        return {};
    constexpr double z = 1.959963984540054; // the 97.5th percentile of the normal law
    const double n = double(total);
    const double share = double(count) / n;
    const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
    // Rounding may leave an end a hair past the share itself at 0 or at all.
    return {share, std::clamp(centre - half, 0.0, share), std::clamp(centre + half, share, 1.0)};
}

std::string plainDecimal(double value, int significant)
{
    // Zero has no finite logarithm to take the magnitude from.
    if (value == 0 || !std::isfinite(value))
        return "0";
    // The magnitude is the power of ten of the first significant digit: 0.05 gives -2, so 10
    // digits need 9 + 2 = 11 decimals. Below 1e-31 the cap of 40 decimals leaves fewer significant
    // digits.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(significant - 1 - magnitude, 0, 40);
    // Not printf, which follows the locale: a decimal comma would split the CSV's field.
    char text[400];
    // The longest case, a sign, 309 whole digits, a point and 40 decimals, takes 351 characters
    // and fits the buffer.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (end.ec != std::errc())
        return "0";
    std::string written(text, end.ptr);
    // Only zeros after a point may go, or 100 would turn into 1. A value rounded to 0.000 loses
    // its point too and ends as 0.
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.')
            written.pop_back();
    }
    return written;
}

const char* outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Intact: return "Принято без искажений";
    case Outcome::Corrected: return "Ошибка обнаружена и исправлена верно";
    case Outcome::Miscorrected: return "Обнаружена, но исправлена неверно";
    case Outcome::Tie: return "Обнаружена, но исправить нельзя (ничья)";
    case Outcome::Undetected: return "Не обнаружена: принята другая цифра";
    }
    return "";
}

std::string channelFiguresCsv(const std::vector<ChannelFigures>& figures)
{
    // The byte-order mark lets spreadsheet programs recognise the text as UTF-8, which the
    // Cyrillic header needs.
    std::string text = "\xEF\xBB\xBF";
    text += "Шрифт,Строка,p,Зерно,Исход,Число,Слов,Доля,Нижняя граница 95 %,Верхняя граница 95 %,По формуле\n";
    for (const ChannelFigures& figure : figures) {
        const std::uint64_t total = figure.tally.total();
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const ShareInterval interval = shareInterval(figure.tally.counts[o], total);
            // Font and outcome names pass through field because they may hold commas, as the name
            // for Miscorrected does; plainDecimal writes none. The order must follow the header
            // above.
            text += field(figure.font) + ',' + (figure.chartPoint ? "точка графика" : "выбранное p") + ',' +
                    plainDecimal(figure.flipProbability) + ',' + std::to_string(figure.seed) + ',' + field(outcomeName(outcome)) + ',' +
                    std::to_string(figure.tally.counts[o]) + ',' + std::to_string(total) + ',' +
                    plainDecimal(interval.share) + ',' + plainDecimal(interval.low) + ',' + plainDecimal(interval.high) +
                    ',' +
                    (figure.exact ? plainDecimal((*figure.exact)[std::size_t(o)]) : std::string()) +
                    '\n';
        }
    }
    return text;
}

} // namespace tochkomer
