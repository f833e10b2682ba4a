// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <string_view>

namespace tochkomer {

namespace {

// Results files end in ".csv"; fonts are text files of their own.
bool isResultsFile(std::string_view argument)
{
    // Without this check a shorter argument would make size() - 4 wrap round to a huge offset, and
    // substr would throw.
    if (argument.size() < 4)
        return false;
    std::string ending(argument.substr(argument.size() - 4));
    // Only ASCII capitals are lowered, whatever the locale, so "GROUP.CSV" counts as a results
    // file too.
    for (char& c : ending)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == ".csv";
}

} // namespace

// Reads the arguments left to right, and the first help, version or error met decides the result:
// "--help --bogus" gives Help, but "--bogus --help" gives Error.
CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only the first "--" is swallowed; after it a name such as "-font.txt" is a file, and a
        // second "--" is taken as a file name.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return {CommandLine::Action::Help, {}, {}, {}};
        } else if (!optionsEnded && argument == "--teacher") {
            line.teacher = true;
        } else if (!optionsEnded && argument == "--version") {
            return {CommandLine::Action::Version, {}, {}, {}};
        } else if (!optionsEnded && argument.starts_with('-') && argument != "-") {
            // A lone "-" gets past this test and is kept as a font file's name.
            return {CommandLine::Action::Error, {}, {}, "unknown option " + std::string(argument)};
        } else if (argument.empty()) {
            return {CommandLine::Action::Error, {}, {}, "the font file's name is empty"};
        } else if (isResultsFile(argument)) {
            line.resultsFiles.emplace_back(argument);
        } else if (!line.fontFile.empty()) {
            // An empty fontFile means none was given yet, which holds because empty arguments are
            // refused above.
            return {CommandLine::Action::Error, {}, {}, "one font file at most"};
        } else {
            line.fontFile = argument;
        }
    }
    // Checked after the loop because order is free: "a.csv --teacher" is as good as "--teacher
    // a.csv", and a font may come before or after the results.
    if (!line.fontFile.empty() && !line.resultsFiles.empty())
        return {CommandLine::Action::Error, {}, {}, "a font file or results files, not both"};
    // The class's results are the teacher's; the student's program does not read them.
    if (!line.resultsFiles.empty() && !line.teacher)
        return {CommandLine::Action::Error, {}, {},
                "students' results files are opened in the teacher's program: tochkomer --teacher RESULTS.csv..."};
    return line;
}

std::string usage()
{
    return "Usage: tochkomer [FONT-FILE]\n"
           "       tochkomer --teacher [FONT-FILE | RESULTS.csv...]\n"
           "Shows step by step what the Hamming distance of a code is.\n"
           "With FONT-FILE (ten lines such as \"0: 01110 10001 10001 10001 10001 10001 01110\"),\n"
           "the code lab opens with that font. --teacher starts the teacher's program, which\n"
           "also prints task cards with their key and shows the class's results; with students'\n"
           "results files (.csv), the class's results open with them, each task checked again.\n";
}

} // namespace tochkomer
