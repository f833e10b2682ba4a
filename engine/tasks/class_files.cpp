// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/class_files.h"

namespace tochkomer {

FileResults resultsOfFile(const std::string& name, const std::string& bytes)
{
    const auto content = readResultsFile(bytes);
    if (const auto* fault = std::get_if<ResultsFileFault>(&content))
        return UnreadFile{name, *fault};
    return recheckResults(name, std::get<ResultsFileContent>(content));
}

bool ClassFiles::isCurrent(const std::string& path, const FileStamp& stamp) const
{
    const auto found = files_.find(path);
    return found != files_.end() && found->second.stamp == stamp;
}

bool ClassFiles::put(const std::string& path, const FileStamp& stamp, FileResults results)
{
    const auto [entry, added] = files_.insert_or_assign(path, Entry{stamp, std::move(results)});
    return added;
}

ClassOverview ClassFiles::overview() const
{
    std::vector<StudentResults> students;
    std::vector<UnreadFile> unread;
    for (const auto& [path, entry] : files_) {
        if (const auto* student = std::get_if<StudentResults>(&entry.results))
            students.push_back(*student);
        else
            unread.push_back(std::get<UnreadFile>(entry.results));
    }
    return classOverview(std::move(students), std::move(unread));
}

bool SettlingFiles::ready(const std::string& path, const FileStamp& stamp, std::int64_t nowMs)
{
    const auto found = waiting_.find(path);
    if (found == waiting_.end() || !(found->second.stamp == stamp)) {
        waiting_.insert_or_assign(path, Seen{stamp, nowMs});
        return false;
    }
    if (nowMs - found->second.since < settleMs_)
        return false;
    waiting_.erase(found);
    return true;
}

} // namespace tochkomer
