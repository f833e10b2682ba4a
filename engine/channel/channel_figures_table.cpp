// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel_figures_table.h"

#include <string>

namespace tochkomer {

namespace {

// A spreadsheet's numbers hold integers exactly up to 2^53; a longer seed is kept as its digits.
TableCell seedCell(std::uint64_t seed)
{
    constexpr std::uint64_t ExactUpTo = std::uint64_t(1) << 53;
    // 9007199254740993, one past the limit, would round to 9007199254740992 as a double and name
    // another seed, so it goes in as text even though the column is an integer one.
    return seed <= ExactUpTo ? TableCell(double(seed)) : TableCell(std::to_string(seed));
}

} // namespace

// Gives one row per outcome for each figure, so no figures leave a table with its header alone.
PlainTable channelFiguresTable(const std::vector<ChannelFigures>& figures)
{
    // The cells of each row below are matched to these columns by position alone, so a column
    // added or moved here must be added or moved there too.
    PlainTable table{"Канал с шумом",
                     {{"Шрифт", ColumnType::Text},
                      {"Строка", ColumnType::Text},
                      {"p", ColumnType::Number},
                      {"Зерно", ColumnType::Integer},
                      {"Исход", ColumnType::Text},
                      {"Число", ColumnType::Integer},
                      {"Слов", ColumnType::Integer},
                      {"Доля", ColumnType::Share},
                      {"Нижняя граница 95 %", ColumnType::Share},
                      {"Верхняя граница 95 %", ColumnType::Share},
                      {"По формуле", ColumnType::Share}},
                     {}};
    for (const ChannelFigures& figure : figures) {
        const std::uint64_t total = figure.tally.total();
        for (int o = 0; o < OutcomeCount; ++o) {
            const ShareInterval interval = shareInterval(figure.tally.counts[o], total);
            // Shares and rates go in as fractions from 0 to 1. Without exact rates the last cell
            // stays empty, as a 0 would read as a computed rate.
            table.rows.push_back({figure.font, std::string(figure.chartPoint ? "точка графика" : "выбранное p"), figure.flipProbability,
                                  seedCell(figure.seed), std::string(outcomeName(Outcome(o))), double(figure.tally.counts[o]),
                                  double(total), interval.share, interval.low, interval.high,
                                  figure.exact ? TableCell((*figure.exact)[std::size_t(o)]) : TableCell()});
        }
    }
    return table;
}

} // namespace tochkomer
