// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <QAbstractTableModel>

namespace tochkomer {

// The pairwise distances of a font as a 10x10 table: rows and columns are the digits, the
// diagonal is empty, and the cells at the code's distance are highlighted.
class DistanceTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setAnalysis(const CodeAnalysis& analysis);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    CodeAnalysis analysis_;
};

} // namespace tochkomer
