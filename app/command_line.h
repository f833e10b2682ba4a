// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tochkomer {

// What the program was asked for: "tochkomer [--teacher] [FONT-FILE]", "tochkomer --teacher
// RESULTS.csv…", or --help, or --version.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string fontFile; // opened in the code lab at start, when given
    std::vector<std::string> resultsFiles; // students' results, opened in the class's results
    std::string error;    // for Action::Error, one line saying what is wrong
    bool teacher = false; // the teacher's program: cards with their key, the class's results
};

CommandLine parseCommandLine(int argc, const char* const* argv);
std::string usage();

} // namespace tochkomer
