// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/decimal_spin_box.h"

namespace tochkomer {

QString DecimalSpinBox::withLocalePoint(QString text) const
{
    const QString point = locale().decimalPoint();
    return text.replace(QLatin1Char('.'), point).replace(QLatin1Char(','), point);
}

QValidator::State DecimalSpinBox::validate(QString& text, int& position) const
{
    // The text is changed in place, so that what the box shows is what it reads.
    text = withLocalePoint(text);
    return QDoubleSpinBox::validate(text, position);
}

double DecimalSpinBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(withLocalePoint(text));
}

} // namespace tochkomer
