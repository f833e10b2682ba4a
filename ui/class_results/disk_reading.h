// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_files.h"

#include <QFileInfo>
#include <QString>

namespace tochkomer {

// The file's size and last write, as the class keeps it to see whether the file changed.
FileStamp stampOf(const QFileInfo& file);

// A results file read from disk and checked again; a file that cannot be read is kept with
// the reason in words: «файл исчез», «нет прав на чтение», ….
FileResults readFromDisk(const QFileInfo& file);

// Why a folder's files cannot be listed, or nothing when they can.
QString folderProblem(const QFileInfo& folder);

} // namespace tochkomer
