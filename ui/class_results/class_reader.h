// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_files.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

class QFileInfo;

namespace tochkomer {

// What one reading brought: the class counted again (nothing when no file changed), how many
// files it read of how many it found changed, and which files it added to the class or read
// again.
struct ClassReading {
    // The reader reads only its students and unread files again: the window may set its scale.
    std::shared_ptr<ClassOverview> overview;
    int read = 0;
    int found = 0;
    bool stopped = false;
    QStringList added;
    QStringList changed;
};

// Reads the class's files on a thread of its own, keeping what each file gave by its path and
// stamp, so that only new and changed files are read. Each request carries a number; stop()
// ends the requests made up to then.
class ClassReader final : public QObject {
    Q_OBJECT

public:
    // A watched file is read once its size and time have held for `settleMs`.
    explicit ClassReader(std::int64_t settleMs);

    // From any thread.
    void stop(int upToRequest) { stoppedUpTo_ = upToRequest; }

    // These run on the reader's thread (queued calls).
    // Files and every .csv file of the folders, read at once.
    void read(const QStringList& paths, int request);
    // A watched folder: its new and changed .csv files, each once it is whole.
    void look(const QString& folder, int request);

signals:
    void progress(int done, int total);
    void finished(int request, const tochkomer::ClassReading& reading);
    // Whether files of the watched folder are still being written: then it is looked at again soon.
    void stillWriting(bool any);

private:
    struct Wanted {
        QString path;
        FileStamp stamp;
    };
    // The folder's .csv files, or the folder itself kept as unread with the reason.
    std::vector<Wanted> filesOf(const QString& folder, bool& folderChanged);
    void readWanted(const std::vector<Wanted>& wanted, bool classChanged, int request);
    bool stopped(int request) const { return request <= stoppedUpTo_; }

    ClassFiles files_;
    SettlingFiles settling_;
    std::atomic_int stoppedUpTo_ = 0;
};

} // namespace tochkomer

Q_DECLARE_METATYPE(tochkomer::ClassReading)
