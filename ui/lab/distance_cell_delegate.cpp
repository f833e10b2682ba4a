// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/distance_cell_delegate.h"

#include <QPainter>

namespace tochkomer {

void DistanceCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style would fill a selected cell with the highlight colour over the cell's own, so
    // the cell is painted here: its background, its number, and a frame where it is chosen.
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, background.isValid() ? background.value<QBrush>() : option.palette.base());
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        const int width = option.state & QStyle::State_HasFocus ? 3 : 2;
        painter->setPen(QPen(option.palette.color(QPalette::Active, QPalette::Highlight), width));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    }
    painter->restore();
}

} // namespace tochkomer
