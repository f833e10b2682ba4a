// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <QDialog>
#include <QSpinBox>

namespace tochkomer {

// "Шкала оценок": from which percent a 5, a 4 and a 3 are given. Each threshold stays above the
// next, so that every scale the dialog gives is one.
class GradeScaleDialog final : public QDialog {
    Q_OBJECT

public:
    GradeScaleDialog(const GradeScale& scale, QWidget* parent);
    GradeScale scale() const;
    void setScale(const GradeScale& scale);

private:
    void keepInOrder();

    QSpinBox five_;
    QSpinBox four_;
    QSpinBox three_;
};

// The scale the teacher last set (~/.config/tochkomer/tochkomer.conf), else the school's.
GradeScale rememberedGradeScale();
void rememberGradeScale(const GradeScale& scale);

} // namespace tochkomer
