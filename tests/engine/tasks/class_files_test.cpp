// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/class_files.h"
#include "engine/tasks/exercise_results.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

std::string resultsOf(const std::string& student, int variant, bool right = true)
{
    ExerciseSession session(variant, FirstLevel);
    while (!session.finished())
        session.answer(right ? rightAnswer(session.current()) : ExerciseAnswer{}, 10);
    return resultsCsv(student, session);
}

std::vector<std::string> names(const ClassOverview& overview)
{
    std::vector<std::string> all;
    for (const StudentResults& student : overview.students)
        all.push_back(student.student + " " + std::to_string(student.points()));
    for (const UnreadFile& file : overview.unread)
        all.push_back(file.file + ": " + file.fault.fault);
    return all;
}

// The class counted from files read at different times is the class counted from all at once;
// a file read again replaces what it gave, wherever the overview had put it, and two files of
// one name in two folders stay two.
TEST(ClassFiles, CountedFromWhatIsKeptAsIfAllWereReadAtOnce)
{
    ClassFiles files;
    const std::string anna = resultsOf("Иванова Анна", 17), boris = resultsOf("Петров Борис", 5);
    EXPECT_TRUE(files.put("/а/анна.csv", {10, 1}, resultsOfFile("анна.csv", anna)));
    EXPECT_TRUE(files.put("/б/анна.csv", {10, 1}, resultsOfFile("анна.csv", boris)));
    EXPECT_TRUE(files.put("/а/сломан.csv", {3, 1}, resultsOfFile("сломан.csv", "абв")));
    const auto first = files.overview();
    const ClassOverview atOnce = classOverview({std::get<StudentResults>(resultsOfFile("анна.csv", anna)),
                                                std::get<StudentResults>(resultsOfFile("анна.csv", boris))},
                                               {std::get<UnreadFile>(resultsOfFile("сломан.csv", "абв"))});
    EXPECT_EQ(names(*first), names(atOnce));
    EXPECT_TRUE(files.isCurrent("/а/анна.csv", {10, 1}));
    EXPECT_FALSE(files.isCurrent("/а/анна.csv", {10, 2})) << "a later time is a change";
    EXPECT_FALSE(files.isCurrent("/а/анна.csv", {11, 1})) << "another size is a change";
    EXPECT_FALSE(files.isCurrent("/в/анна.csv", {10, 1})) << "another path is another file";

    // Boris's file rewritten with nothing right, the broken file mended: each replaces its own.
    EXPECT_FALSE(files.put("/б/анна.csv", {12, 2}, resultsOfFile("анна.csv", resultsOf("Петров Борис", 5, false))));
    EXPECT_FALSE(files.put("/а/сломан.csv", {4, 2}, resultsOfFile("сломан.csv", resultsOf("Сидорова Вера", 3))));
    const auto second = files.overview();
    ASSERT_EQ(second->students.size(), 3u) << "unread: " << second->unread.size();
    EXPECT_TRUE(second->unread.empty());
    EXPECT_EQ(second->students[0].student, "Иванова Анна");
    EXPECT_EQ(second->students[0].points(), second->students[0].maxPoints());
    EXPECT_EQ(second->students[1].student, "Петров Борис");
    EXPECT_EQ(second->students[1].points(), 0) << "the rewritten file did not replace what it gave";

    // Counted again with nothing new: the same class; a file taken away leaves it.
    EXPECT_EQ(names(*files.overview()), names(*second));
    EXPECT_TRUE(files.remove("/а/анна.csv"));
    EXPECT_FALSE(files.remove("/а/анна.csv"));
    EXPECT_EQ(files.overview()->students.size(), 2u);
    EXPECT_EQ(files.size(), 2u);
}

// Two classes' folders each with a «Иванов.csv» cut short in the same place: two files not read,
// each still listed after the class is counted again and again, and each mended on its own.
TEST(ClassFiles, TwoDamagedFilesOfOneNameStayTwoWhenCountedAgain)
{
    ClassFiles files;
    const std::string cut = resultsOf("Иванов Иван", 17).substr(0, 200);
    EXPECT_TRUE(files.put("/5а/Иванов.csv", {200, 1}, resultsOfFile("Иванов.csv", cut)));
    EXPECT_TRUE(files.put("/5б/Иванов.csv", {200, 1}, resultsOfFile("Иванов.csv", cut)));
    for (int counting = 1; counting <= 3; ++counting) {
        SCOPED_TRACE("counted " + std::to_string(counting) + " times");
        std::shared_ptr<ClassOverview> overview;
        ASSERT_NO_THROW(overview = files.overview());
        EXPECT_EQ(overview->unread.size(), 2u);
    }
    EXPECT_FALSE(files.put("/5б/Иванов.csv", {900, 2}, resultsOfFile("Иванов.csv", resultsOf("Иванов Иван", 17))));
    std::shared_ptr<ClassOverview> mended;
    ASSERT_NO_THROW(mended = files.overview());
    EXPECT_EQ(mended->unread.size(), 1u);
    EXPECT_EQ(mended->students.size(), 1u);
}

// A file is whole once two looks at least the settle time apart found it the same.
TEST(SettlingFiles, AFileIsReadyOnceItHoldsStillForTheSettleTime)
{
    struct Look {
        FileStamp stamp;
        std::int64_t at;
        bool ready;
    };
    const struct {
        const char* what;
        std::vector<Look> looks;
    } cases[] = {
        {"first seen", {{{10, 1}, 0, false}}},
        {"the same, too soon", {{{10, 1}, 0, false}, {{10, 1}, 499, false}}},
        {"the same, long enough", {{{10, 1}, 0, false}, {{10, 1}, 500, true}}},
        {"growing", {{{10, 1}, 0, false}, {{20, 2}, 600, false}, {{30, 3}, 1200, false}, {{30, 3}, 1700, true}}},
        {"rewritten to the same size", {{{10, 1}, 0, false}, {{10, 2}, 600, false}, {{10, 2}, 1000, false}}},
        {"ready, then changed again", {{{10, 1}, 0, false}, {{10, 1}, 500, true}, {{12, 2}, 600, false}, {{12, 2}, 1100, true}}},
    };
    for (const auto& c : cases) {
        SettlingFiles settling(500);
        for (std::size_t i = 0; i < c.looks.size(); ++i)
            EXPECT_EQ(settling.ready("f.csv", c.looks[i].stamp, c.looks[i].at), c.looks[i].ready) << c.what << ", look " << i + 1;
        EXPECT_EQ(settling.anyWaiting(), !c.looks.back().ready) << c.what;
    }
}

} // namespace
} // namespace tochkomer
