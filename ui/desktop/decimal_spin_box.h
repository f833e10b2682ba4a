// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>

namespace tochkomer {

// A spin box for a decimal fraction that takes both "0,1" and "0.1": the period is the key
// next to the right Shift on a Russian keyboard, and charts write it. It shows the locale's
// decimal comma.
class DecimalSpinBox final : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;

private:
    QString withLocalePoint(QString text) const;
};

} // namespace tochkomer
