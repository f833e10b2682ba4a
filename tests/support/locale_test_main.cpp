// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>

// GoogleTest's runner in the environment's locale, as the program runs: Qt sets the C
// library's locale from the environment at start-up, so a number the engine writes through
// the C library would come out with a Russian decimal comma there, and must here too.
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
