// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/class_reader.h"

#include "class_results/disk_reading.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

namespace tochkomer {

namespace {

// Finds which results files of a class are new or changed, reads those, and sends the class
// counted again. read() takes files and folders at once, while look() holds a watched folder's
// files back until they have settled; both end in readWanted(), which emits `finished` once for
// each request, even a stopped one. What each path gave is kept in files_ with its stamp, and that
// is how one request knows what earlier ones have read.
constexpr int ProgressEveryMs = 40;

bool isResultsFileName(const QString& path)
{
    return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
}

} // namespace

ClassReader::ClassReader(std::int64_t settleMs) : settling_(settleMs)
{
    // A queued signal can carry a ClassReading to another thread only if the type is known to Qt's
    // meta-object system.
    qRegisterMetaType<ClassReading>();
}

std::vector<ClassReader::Wanted> ClassReader::filesOf(const QString& folder, bool& folderChanged)
{
    const QFileInfo info(folder);
    const std::string key = info.absoluteFilePath().toStdString();
    if (const QString problem = folderProblem(info); !problem.isEmpty()) {
        // Kept under the folder's own path, so that it is said again only when the reason changes.
        FileResults why = UnreadFile{info.fileName().toStdString(), {0, problem.toStdString()}};
        const FileStamp stamp{-2, std::int64_t(qHash(problem))};
        if (!files_.isCurrent(key, stamp)) {
            files_.put(key, stamp, std::move(why));
            folderChanged = true;
        }
        return {};
    }
    // read() passes one flag through all its folders, so a change found in an earlier one must not
    // be overwritten.
    folderChanged |= files_.remove(key); // a folder that was not readable and now is
    std::vector<Wanted> wanted;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.csv"), QStringLiteral("*.CSV")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : entries) {
        const FileStamp stamp = stampOf(file);
        if (!files_.isCurrent(file.absoluteFilePath().toStdString(), stamp))
            wanted.push_back({file.absoluteFilePath(), stamp});
    }
    return wanted;
}

void ClassReader::read(const QStringList& paths, int request)
{
    bool classChanged = false;
    std::vector<Wanted> wanted;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A missing path without the .csv ending is taken for a folder: «class7» goes to
        // filesOf(), while a missing «class7.csv» is treated as a file.
        if (info.isDir() || (!info.exists() && !isResultsFileName(path))) {
            const std::vector<Wanted> found = filesOf(path, classChanged);
            wanted.insert(wanted.end(), found.begin(), found.end());
        } else if (const FileStamp stamp = stampOf(info); !files_.isCurrent(info.absoluteFilePath().toStdString(), stamp)) {
            wanted.push_back({info.absoluteFilePath(), stamp});
        }
    }
    readWanted(wanted, classChanged, request);
}

void ClassReader::look(const QString& folder, int request)
{
    bool classChanged = false;
    std::vector<Wanted> whole;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A file not yet ready is left out of files_, so the next look lists it again with its stamp
    // of that moment.
    for (const Wanted& file : filesOf(folder, classChanged))
        if (settling_.ready(file.path.toStdString(), file.stamp, now))
            whole.push_back(file);
    emit stillWriting(settling_.anyWaiting());
    readWanted(whole, classChanged, request);
}

void ClassReader::readWanted(const std::vector<Wanted>& wanted, bool classChanged, int request)
{
    ClassReading reading;
    reading.found = int(wanted.size());
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    emit progress(0, reading.found);
    for (const Wanted& file : wanted) {
        // Looked at between files, so a file once begun is read to its end and kept. After
        // stop(5), requests up to 5 end here and request 6 goes on.
        if (stopped(request)) {
            reading.stopped = true;
            break;
        }
        const QFileInfo info(file.path);
        // The stamp as listed: a file changed while it was read is read again next time.
        const bool added = files_.put(file.path.toStdString(), file.stamp, readFromDisk(info));
        (added ? reading.added : reading.changed) += info.fileName();
        ++reading.read;
        if (sinceProgress.elapsed() >= ProgressEveryMs) {
            emit progress(reading.read, reading.found);
            sinceProgress.restart();
        }
    }
    // The last files may have come within the 40 ms and gone untold, so the closing figure is sent
    // regardless; after a stop it stays below the total.
    emit progress(reading.read, reading.found);
    // A folder that became unreadable, or readable again, alters the class even when no file was
    // read. With no change at all the overview stays null.
    if (reading.read > 0 || classChanged)
        reading.overview = files_.overview();
    emit finished(request, reading);
}

} // namespace tochkomer
