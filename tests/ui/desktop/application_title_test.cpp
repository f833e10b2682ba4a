// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/application_title.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// Runs a table of paths through applicationTitleFor: folders are dropped, the name is cut at its
// first dot, and capitals after the first letter are lowered, so "tochkomer.old.exe" gives
// "tochkomer" and ".hidden" an empty title.
TEST(ApplicationTitle, ComesFromTheProgramFilesName)
{
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/tochkomer", "tochkomer"},
        {"/opt/TOCHKOMER", "Tochkomer"},
        {"C:/Программы/ТОЧКОМЕР.EXE", "Точкомер"},
        {"/tmp/tochkomer.old.exe", "tochkomer"},
        {"/tmp/aBC", "abc"},
        {"/tmp/.hidden", ""},
        {"relative/Dir.d/Name", "Name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applicationTitleFor(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

} // namespace
} // namespace tochkomer
