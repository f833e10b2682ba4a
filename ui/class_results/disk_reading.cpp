// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/disk_reading.h"

#include <QDateTime>
#include <QFile>

namespace tochkomer {

namespace {

// Turns a file on disk into the class's results, or into an unread entry with a reason when it
// does not open, is over this limit or breaks off while being read. The bytes go to resultsOfFile,
// which does the parsing. Nothing is remembered between calls: the stamps and folder checks are
// for the caller to compare and act on.
constexpr qint64 LargestFile = 4 << 20; // far beyond any run's results

UnreadFile unread(const QFileInfo& file, const QString& reason)
{
    return UnreadFile{file.fileName().toStdString(), {0, reason.toStdString()}};
}

// Why the file did not open, in words a teacher knows; the system's own words only where
// none of these fits.
QString openProblem(const QFileInfo& file, const QFile& opened)
{
    // Asked afresh, since a QFileInfo may hold answers cached before the file vanished. Existence
    // comes first because a missing file is not readable either.
    QFileInfo now(file.absoluteFilePath());
    if (!now.exists())
        return QStringLiteral("файл исчез: его удалили или переименовали");
    if (now.isDir())
        return QStringLiteral("это папка, а не файл");
    if (!now.isReadable())
        return QStringLiteral("нет прав на чтение");
    return QStringLiteral("файл не открывается: его держит другая программа или диск недоступен (%1)")
        .arg(opened.errorString());
}

} // namespace

FileStamp stampOf(const QFileInfo& file)
{
    return {file.size(), file.lastModified().toMSecsSinceEpoch()};
}

FileResults readFromDisk(const QFileInfo& file)
{
    QFile opened(file.absoluteFilePath());
    if (!opened.open(QIODevice::ReadOnly))
        return unread(file, openProblem(file, opened));
    // Checked before readAll, so a huge file is not loaded into memory; exactly 4194304 bytes
    // still pass.
    if (opened.size() > LargestFile)
        return unread(file, QStringLiteral("слишком большой для файла результатов"));
    const QByteArray bytes = opened.readAll();
    // readAll returns what it got even when reading fails, so a cut file shows only here.
    if (opened.error() != QFileDevice::NoError)
        return unread(file, QStringLiteral("файл не дочитан: ошибка чтения с диска или из сети"));
    return resultsOfFile(file.fileName().toStdString(), bytes.toStdString());
}

QString folderProblem(const QFileInfo& folder)
{
    if (!folder.exists())
        return QStringLiteral("папка недоступна: её нет — удалена, переименована или диск не подключён");
    if (!folder.isDir())
        return QStringLiteral("это файл, а не папка");
    // On Unix, listing names needs the read right and reaching the files the execute right.
    if (!folder.isReadable() || !folder.isExecutable())
        return QStringLiteral("папка недоступна: нет прав на чтение");
    return {};
}

} // namespace tochkomer
