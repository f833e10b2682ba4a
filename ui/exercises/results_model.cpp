// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/results_model.h"

#include "engine/tasks/exercise_texts.h"

#include <QLocale>

namespace tochkomer {

// Shows a finished run's records as a read-only table, one row per record in the order given.
// setRecords swaps the whole list inside a model reset, so attached views drop their old indexes
// and read everything anew; data and headerData then make each cell's text on request.
void ResultsModel::setRecords(std::vector<ExerciseRecord> records)
{
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(records_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ExerciseRecord& record = records_[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Seconds || index.column() == Points || index.column() == Number
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Number: return index.row() + 1;
    case Task:
        // The cell has room only for the level's title; the tooltip and the screen reader get the
        // full task text.
        return role == Qt::DisplayRole ? QString::fromStdString(levelTitle(record.task.level))
                                       : QString::fromStdString(taskText(record.task));
    case Given:
        // A record without an answer is a skipped task.
        return QString::fromStdString(record.answer ? answerText(record.task, *record.answer) : "пропущено");
    case Right: return QString::fromStdString(rightAnswerText(record.task));
    // One decimal with the Russian comma: 12.34 is shown as 12,3.
    case Seconds: return QLocale(QLocale::Russian).toString(record.seconds, 'f', 1);
    case Points: return QStringLiteral("%1 из %2").arg(record.verdict.points).arg(PointsPerTask);
    default: return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Number: return QStringLiteral("№");
    case Task: return QStringLiteral("Задание");
    case Given: return QStringLiteral("Ответ ученика");
    case Right: return QStringLiteral("Правильный ответ");
    case Seconds: return QStringLiteral("Время, с");
    case Points: return QStringLiteral("Баллы");
    default: return {};
    }
}

} // namespace tochkomer
