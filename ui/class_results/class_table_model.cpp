// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/class_table_model.h"

#include "engine/common/alphabetical_order.h"

#include <QStringList>

namespace tochkomer {

// Answers a view's questions about the class cell by cell, working each one out when asked from
// the stored students and grade scale, so nothing computed is kept that could go stale.
// setStudents replaces both together inside a model reset, which makes attached views drop their
// old indexes and ask again. data gives raw values under SortRole and texts for display, so a
// sorting proxy has to be told to sort by SortRole.
void ClassTableModel::setStudents(std::vector<StudentResults> students, const GradeScale& scale)
{
    beginResetModel();
    students_ = std::move(students);
    scale_ = scale;
    endResetModel();
}

// A valid parent is a cell, and cells have no children here, so it gets 0; otherwise a view could
// take the table for a tree.
int ClassTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(students_.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The order of the remarks is fixed, and a student with none gets an empty string. The column
// sorts by this same text.
QString ClassTableModel::marks(const StudentResults& student)
{
    QStringList marks;
    if (!student.problem.empty())
        marks += QString::fromStdString(student.problem);
    if (student.editedInFile())
        marks += QStringLiteral("изменено в файле");
    if (student.sameStudentAgain)
        marks += QStringLiteral("у ученика несколько файлов");
    if (student.variantShared)
        marks += QStringLiteral("вариант есть у другого ученика");
    return marks.join(QStringLiteral("; "));
}

QString ClassTableModel::gradeText(int grade)
{
    return grade > 0 ? QString::number(grade) : QStringLiteral("—");
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Only the index's validity is checked, so its row must belong to the students now held.
    const StudentResults& student = students_[std::size_t(index.row())];
    // Counted once for both roles, so rows that show the same percent also sort as equal.
    const int percent = percentOf(student.points(), student.maxPoints());
    if (role == SortRole) {
        switch (index.column()) {
        // The class list's own order, the same on every machine: the collation of a locale
        // left unset would put Ё before А.
        case Student: return QString::fromStdString(alphabeticalKey(student.student));
        case Variant: return generatorVariant(student.variant, student.setting);
        case Tasks: return int(student.tasks.size());
        // The points alone: 7 of 10 and 7 of 20 are equal in this column, and it is the percent
        // that tells them apart.
        case Points: return student.points();
        case Percent: return percent;
        case Grade: return gradeOf(student, scale_);
        case Time: return student.seconds();
        default: return marks(student);
        }
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == Student || index.column() == Marks ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                                    : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Student)
        return QString::fromStdString(student.file);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Student: return QString::fromStdString(student.student);
    case Variant: return QString::fromStdString(variantLabel(student.variant, student.setting));
    case Tasks: return int(student.tasks.size());
    case Points: return QStringLiteral("%1 из %2").arg(student.points()).arg(student.maxPoints());
    case Percent: return QStringLiteral("%1 %").arg(percent);
    case Grade: return gradeText(gradeOf(student, scale_));
    case Time: {
        // Rounded to whole seconds before the split, so 119.6 becomes 120 and shows as 2:00, not
        // 1:60. Minutes do not turn into hours: 3725 seconds show as 62:05.
        const int seconds = int(student.seconds() + 0.5);
        return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    default: return marks(student);
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // Made from the same scale_ that grades the rows, so the hint and the grades agree after a new
    // setStudents.
    if (role == Qt::ToolTipRole && section == Grade)
        return QStringLiteral("Оценка: %1").arg(QString::fromStdString(gradeScaleText(scale_)));
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Student: return QStringLiteral("Ученик");
    case Variant: return QStringLiteral("Вариант");
    case Tasks: return QStringLiteral("Заданий");
    case Points: return QStringLiteral("Баллы");
    case Percent: return QStringLiteral("Процент");
    case Grade: return QStringLiteral("Оценка");
    case Time: return QStringLiteral("Время");
    default: return QStringLiteral("Замечания");
    }
}

} // namespace tochkomer
