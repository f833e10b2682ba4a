// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <QAbstractTableModel>

namespace tochkomer {

// The class, a student's file a row: the name, the variant, the tasks done, the points and the
// maximum, the percent, the grade on the teacher's scale, the time and the remarks. Sorting goes
// by the values, not their texts.
class ClassTableModel final : public QAbstractTableModel {
public:
    enum Column { Student, Variant, Tasks, Points, Percent, Grade, Time, Marks, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    void setStudents(std::vector<StudentResults> students, const GradeScale& scale);
    const std::vector<StudentResults>& students() const { return students_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // What the remarks column says of a student: "изменено в файле", …
    static QString marks(const StudentResults& student);
    // A grade as the table shows it: "5", or "—" where no task was counted.
    static QString gradeText(int grade);

private:
    std::vector<StudentResults> students_;
    GradeScale scale_;
};

} // namespace tochkomer
