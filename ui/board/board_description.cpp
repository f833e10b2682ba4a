// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_description.h"

#include <QStringList>

namespace tochkomer {

// Turns the comparison record into spoken text in three parts: the pair of digits, how far StepPos
// has come, and the dots flagged in DiffMatrix.
QString boardDescription(const ComparisonState& state)
{
    QString text = QStringLiteral("Сравниваются цифры %1 и %2. ").arg(state.FirstDigit).arg(state.SecondDigit);
    // StepPos counts from 1, so 0 is left to mean that nothing has been compared; a value above
    // GlyphDots means the pair is finished.
    if (state.StepPos == 0)
        text += QStringLiteral("Точки ещё не сравнивались. ");
    else if (state.StepPos <= GlyphDots)
        text += QStringLiteral("Последняя сравненная точка: %1.%2 (строка %1, столбец %2). ")
                    .arg(rowOf(state.StepPos) + 1)
                    .arg(columnOf(state.StepPos) + 1);
    else
        text += QStringLiteral("Пара сравнена целиком. ");

    QStringList differing;
    // Indexes run from 0 but are spoken from 1: row 2, column 1 is listed as "3.2".
    for (int row = 0; row < GlyphRows; ++row)
        for (int column = 0; column < GlyphColumns; ++column)
            if (state.DiffMatrix.at(row, column))
                differing += QStringLiteral("%1.%2").arg(row + 1).arg(column + 1);
    if (differing.isEmpty())
        text += QStringLiteral("Отличающихся точек не отмечено.");
    else
        text += QStringLiteral("Отличающиеся точки: %1.").arg(differing.join(QStringLiteral(", ")));
    return text;
}

} // namespace tochkomer
