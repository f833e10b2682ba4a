// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise_session.h"

#include <QAbstractTableModel>

namespace tochkomer {

// A run's answers as a table: each task, the student's answer, the right one, the time and
// the points.
class ResultsModel final : public QAbstractTableModel {
public:
    enum Column { Number, Task, Given, Right, Seconds, Points, ColumnCount };

    void setRecords(std::vector<ExerciseRecord> records);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ExerciseRecord> records_;
};

} // namespace tochkomer
