// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <QDialog>

namespace tochkomer {

// One student's file, checked again: the total re-checked beside the file's own, then a task a
// block: its text, the student's answer, its glyphs drawn as the tasks window draws them after
// the check (with the answer's grid where the task is answered on one), the explanation, and
// the points re-checked beside the file's.
class StudentPage final : public QDialog {
    Q_OBJECT

public:
    StudentPage(const StudentResults& student, QWidget* parent);

    QSize sizeHint() const override;
};

} // namespace tochkomer
