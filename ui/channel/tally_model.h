// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channel/theory_keeper.h"
#include "engine/channel/channel_experiment.h"

#include <QAbstractTableModel>

namespace tochkomer {

// The tallies as a table: a column per outcome, and for each font three rows: the count, the
// share with its 95 % interval, and the exact rate (or its estimate, said in the row's name, or
// what became of its count).
class TallyModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setResults(std::vector<FontResult> results);
    const std::vector<FontResult>& results() const { return results_; }
    // What is known of each font's rates, for the column of rates when they are not exact.
    void setTheories(std::vector<FontTheory> theories);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int RowsPerFont = 3;
    FontTheory theoryOf(std::size_t font) const;
    std::vector<FontResult> results_;
    std::vector<FontTheory> theories_;
};

} // namespace tochkomer
