// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/class_files.h"

#include <tuple>

namespace tochkomer {

// Turns results files' bytes into checked results or a reading fault, and keeps them by path so
// that a class can be counted again without reading unchanged files. A caller asks isCurrent,
// reads what is stale and hands it to put; overview then merges the fresh results with those held
// in the last overview. Each path in stamps_ has its results in exactly one of fresh_ and
// counted_. SettlingFiles separately delays files whose stamps are still changing.
FileResults resultsOfFile(const std::string& name, const std::string& bytes)
{
    const auto content = readResultsFile(bytes);
    if (const auto* fault = std::get_if<ResultsFileFault>(&content))
        return UnreadFile{name, *fault};
    return recheckResults(name, std::get<ResultsFileContent>(content));
}

bool ClassFiles::isCurrent(const std::string& path, const FileStamp& stamp) const
{
    const auto found = stamps_.find(path);
    return found != stamps_.end() && found->second == stamp;
}

bool ClassFiles::put(const std::string& path, const FileStamp& stamp, FileResults results)
{
    const bool added = stamps_.insert_or_assign(path, stamp).second;
    fresh_.insert_or_assign(path, std::move(results));
    // The old place must go, or the path would have both a fresh result and an outdated one.
    counted_.erase(path);
    return added;
}

bool ClassFiles::remove(const std::string& path)
{
    fresh_.erase(path);
    counted_.erase(path);
    return stamps_.erase(path) > 0;
}

std::shared_ptr<ClassOverview> ClassFiles::overview()
{
    std::vector<StudentResults> students;
    std::vector<UnreadFile> unread;
    // Each file's path by what the overview shows of it: the overview orders the class its own
    // way, and a file is found again in it by these. Files alike in all of them are alike in
    // what they gave too, so either path may take either.
    std::multimap<std::tuple<std::string, std::string, int>, std::string> studentPaths;
    std::multimap<std::pair<std::string, std::string>, std::string> unreadPaths;
    const auto take = [&](const std::string& path, FileResults results) {
        if (auto* student = std::get_if<StudentResults>(&results)) {
            // The key is copied before the move below empties the strings it is made from.
            studentPaths.emplace(std::make_tuple(student->file, student->student, student->variant), path);
            students.push_back(std::move(*student));
        } else {
            auto& file = std::get<UnreadFile>(results);
            unreadPaths.emplace(std::make_pair(file.file, file.fault.fault), path);
            unread.push_back(std::move(file));
        }
    };
    for (const auto& [path, stamp] : stamps_) {
        if (const auto fresh = fresh_.find(path); fresh != fresh_.end()) {
            take(path, std::move(fresh->second));
        } else {
            // Results here are copied, not moved, because holders of the last overview still share
            // it.
            const Place& place = counted_.at(path);
            take(path, place.student ? FileResults(overview_->students[place.index]) : FileResults(overview_->unread[place.index]));
        }
    }
    fresh_.clear();
    auto counted = std::make_shared<ClassOverview>(classOverview(std::move(students), std::move(unread)));
    counted_.clear();
    for (std::size_t i = 0; i < counted->students.size(); ++i) {
        const StudentResults& student = counted->students[i];
        const auto found = studentPaths.find(std::make_tuple(student.file, student.student, student.variant));
        counted_[found->second] = {true, i};
        // Using up each match gives files with equal keys different paths: two alike take two
        // places, not one twice.
        studentPaths.erase(found);
    }
    for (std::size_t i = 0; i < counted->unread.size(); ++i) {
        const UnreadFile& file = counted->unread[i];
        const auto found = unreadPaths.find(std::make_pair(file.file, file.fault.fault));
        counted_[found->second] = {false, i};
        unreadPaths.erase(found);
    }
    // Replaced last, since the places read above index into the previous overview.
    overview_ = counted;
    return counted;
}

bool SettlingFiles::ready(const std::string& path, const FileStamp& stamp, std::int64_t nowMs)
{
    const auto found = waiting_.find(path);
    if (found == waiting_.end() || !(found->second.stamp == stamp)) {
        // A changed stamp restarts the wait. With settleMs_ 500, a stamp first seen at 1000 is
        // refused at 1400 and ready at 1500; a change at 1400 moves that to 1900.
        waiting_.insert_or_assign(path, Seen{stamp, nowMs});
        return false;
    }
    if (nowMs - found->second.since < settleMs_)
        return false;
    waiting_.erase(found);
    return true;
}

} // namespace tochkomer
