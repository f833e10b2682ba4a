// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tochkomer {

// The file a save dialog chose and which of its filters was chosen with it.
struct ChosenSaveFile {
    QString path; // empty when the dialog was cancelled
    int filter = 0; // index into the filters offered
};

// Asks where to save, offering `filters` ("Таблица CSV (*.csv)", …) with `suggested` (a path)
// filled in. A name typed with no extension gets the
// chosen filter's, so that "шрифт8" is saved as "шрифт8.txt" and the Open dialog's filter then
// shows it; when that names a file already there, the user is asked before it is replaced, and
// back in the dialog unless they agree.
ChosenSaveFile chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested, const QStringList& filters);

// The extensions a filter names, without their dots: {"csv"} for "Таблица CSV (*.csv)", none for "(*)".
QStringList filterExtensions(const QString& filter);

} // namespace tochkomer
