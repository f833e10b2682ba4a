// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/distance_table_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tochkomer {

// Serves the stored analysis to Qt views as a square table of distances between digits. Replacing
// the analysis keeps the table's size and reports the whole range as changed, so views ask data
// again and get the new distances and minimum. A diagonal cell gets neither data nor flags, which
// leaves it blank and unselectable.
void DistanceTableModel::setAnalysis(const CodeAnalysis& analysis)
{
    analysis_ = analysis;
    // The same ten by ten cells with new numbers: the view keeps its selection.
    emit dataChanged(index(0, 0), index(DigitCount - 1, DigitCount - 1));
}

int DistanceTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children here, so the table stays flat.
    return parent.isValid() ? 0 : DigitCount;
}

int DistanceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DigitCount;
}

QVariant DistanceTableModel::data(const QModelIndex& index, int role) const
{
    const int first = index.row();
    const int second = index.column();
    // Checked before the array is read: an invalid index has row and column -1.
    if (!index.isValid() || first == second)
        return {};
    const int distance = analysis_.distances[first][second];
    // Tied pairs all count as closest, not just the first one found.
    const bool closest = distance == analysis_.minimum;
    switch (role) {
    case Qt::DisplayRole:
        return distance;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
        // With an invalid variant DistanceCellDelegate falls back to the palette's base colour.
        return closest ? QBrush(QColor(255, 214, 214)) : QVariant();
    case Qt::FontRole:
        if (closest) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return QStringLiteral("Цифры %1 и %2: расстояние %3%4")
            .arg(first)
            .arg(second)
            .arg(distance)
            .arg(closest ? QStringLiteral(", наименьшее в коде") : QString());
    default:
        return {};
    }
}

QVariant DistanceTableModel::headerData(int section, Qt::Orientation, int role) const
{
    // Sections count from 0, so the section number is the digit itself.
    if (role == Qt::DisplayRole)
        return section;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags DistanceTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() == index.column())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace tochkomer
