// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/class_results.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace tochkomer {

// How long a file was and when it was last written: a file whose stamp has not changed is not
// read again.
struct FileStamp {
    std::int64_t size = -1;
    std::int64_t modified = 0; // milliseconds since the epoch
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

using FileResults = std::variant<StudentResults, UnreadFile>;

// A results file's bytes, read and checked again, or why they cannot be; `name` as the class
// tables show it.
FileResults resultsOfFile(const std::string& name, const std::string& bytes);

// What each file of a class gave, by its path, with the stamp it had when read: opening more
// files reads only those, and the class is counted again from what is kept. What was counted
// is kept once, in the overview last made, which the window shows too.
class ClassFiles {
public:
    bool isCurrent(const std::string& path, const FileStamp& stamp) const;
    // Keeps what the file gave; true when the path is new to the class.
    bool put(const std::string& path, const FileStamp& stamp, FileResults results);
    // True when the path was kept.
    bool remove(const std::string& path);
    std::size_t size() const { return stamps_.size(); }
    // The class counted again with every file kept. Later countings read its students and
    // unread files, never its scale, which its holder may set.
    std::shared_ptr<ClassOverview> overview();

private:
    // Where a file's results are in the overview last made.
    struct Place {
        bool student = true;
        std::size_t index = 0;
    };
    std::map<std::string, FileStamp> stamps_;
    std::map<std::string, FileResults> fresh_; // read since the class was last counted
    std::map<std::string, Place> counted_;
    std::shared_ptr<const ClassOverview> overview_ = std::make_shared<const ClassOverview>();
};

// Files seen changing, read only once they hold still: a file is ready when two looks at least
// `settleMs` apart found the same stamp, so a file still being written is not read half-way.
class SettlingFiles {
public:
    explicit SettlingFiles(std::int64_t settleMs) : settleMs_(settleMs) {}

    // Notes the stamp seen now; true once it has held for the settle time (and the file is
    // then no longer waited for).
    bool ready(const std::string& path, const FileStamp& stamp, std::int64_t nowMs);
    bool anyWaiting() const { return !waiting_.empty(); }
    void forget(const std::string& path) { waiting_.erase(path); }

private:
    struct Seen {
        FileStamp stamp;
        std::int64_t since = 0;
    };
    std::int64_t settleMs_;
    std::map<std::string, Seen> waiting_;
};

} // namespace tochkomer
