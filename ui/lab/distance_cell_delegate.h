// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace tochkomer {

// Paints a distance cell so that neither the highlight of the closest pairs nor the focus is
// lost under the other: the cell keeps its own background when selected, and the current cell
// gets a thick frame in the highlight colour.
class DistanceCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace tochkomer
