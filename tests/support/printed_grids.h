// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/pdf_pages.h"

#include "engine/tasks/exercise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tochkomer::testing {

// One dot grid as its numbers place it: the centres of its columns and rows, in points.
struct Grid {
    std::array<double, GlyphColumns> columns{};
    std::array<double, GlyphRows> rows{};
    std::vector<const PdfWord*> labels;
    double pitch() const { return (columns.back() - columns.front()) / (GlyphColumns - 1); }
    // From its numbers to the edge of its last dots.
    QRectF box(const QRectF& rowLabelBox, const QRectF& columnLabelBox) const
    {
        return QRectF(QPointF(rowLabelBox.left(), columnLabelBox.top()),
                      QPointF(columns.back() + 0.4 * pitch(), rows.back() + 0.4 * pitch()));
    }
    QRectF area;
};

// The runs of numbers 1, 2, … `last` among the words, evenly spaced along one line (columns)
// or down one edge (rows, right-aligned).
inline std::vector<std::vector<const PdfWord*>> numberRuns(const std::vector<const PdfWord*>& words, int last, bool across)
{
    std::vector<std::vector<const PdfWord*>> runs;
    for (const PdfWord* first : words) {
        if (first->text != QStringLiteral("1"))
            continue;
        std::vector<const PdfWord*> run{first};
        for (int number = 2; number <= last; ++number) {
            const PdfWord* previous = run.back();
            const PdfWord* next = nullptr;
            for (const PdfWord* word : words) {
                if (word->text != QString::number(number))
                    continue;
                const bool inLine = across ? std::abs(word->box.top() - previous->box.top()) < 0.3
                                           : std::abs(word->box.right() - previous->box.right()) < 0.3;
                const double step = across ? word->box.center().x() - previous->box.center().x()
                                           : word->box.center().y() - previous->box.center().y();
                if (inLine && step > 0 && step < 30 && (!next || step < (across ? next->box.center().x() : next->box.center().y()) -
                                                                            (across ? previous->box.center().x() : previous->box.center().y())))
                    next = word;
            }
            if (!next)
                break;
            run.push_back(next);
        }
        if (int(run.size()) != last)
            continue;
        const auto at = [&](std::size_t i) { return across ? run[i]->box.center().x() : run[i]->box.center().y(); };
        bool even = true;
        for (std::size_t i = 1; i < run.size(); ++i)
            even = even && std::abs((at(i) - at(i - 1)) - (at(1) - at(0))) < 0.5;
        if (even)
            runs.push_back(run);
    }
    return runs;
}

// The grids of one task's band: each row of column numbers with the column of row numbers at its
// left, under it. Numbers left over, or a grid without both, make it fail.
inline std::vector<Grid> gridsIn(const std::vector<const PdfWord*>& words)
{
    const auto across = numberRuns(words, GlyphColumns, true);
    auto down = numberRuns(words, GlyphRows, false);
    std::vector<Grid> grids;
    for (const auto& columns : across) {
        Grid grid;
        for (int c = 0; c < GlyphColumns; ++c)
            grid.columns[std::size_t(c)] = columns[std::size_t(c)]->box.center().x();
        const double pitch = grid.pitch();
        auto rows = std::find_if(down.begin(), down.end(), [&](const std::vector<const PdfWord*>& run) {
            const double gap = grid.columns.front() - run.front()->box.right();
            return gap > 0 && gap < pitch && run.front()->box.top() > columns.front()->box.bottom() - 0.3 &&
                   run.front()->box.top() < columns.front()->box.bottom() + pitch;
        });
        if (rows == down.end())
            continue;
        for (int r = 0; r < GlyphRows; ++r)
            grid.rows[std::size_t(r)] = (*rows)[std::size_t(r)]->box.center().y();
        grid.labels = columns;
        grid.labels.insert(grid.labels.end(), rows->begin(), rows->end());
        grid.area = grid.box(rows->front()->box, columns.front()->box);
        down.erase(rows);
        grids.push_back(grid);
    }
    std::sort(grids.begin(), grids.end(), [](const Grid& a, const Grid& b) { return a.columns.front() < b.columns.front(); });
    return grids;
}

} // namespace tochkomer::testing
