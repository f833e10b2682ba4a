// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <string_view>

namespace tochkomer {

CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return {CommandLine::Action::Help, {}, {}};
        } else if (!optionsEnded && argument == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (!optionsEnded && argument.starts_with('-') && argument != "-") {
            return {CommandLine::Action::Error, {}, "unknown option " + std::string(argument)};
        } else if (argument.empty()) {
            return {CommandLine::Action::Error, {}, "the font file's name is empty"};
        } else if (!line.fontFile.empty()) {
            return {CommandLine::Action::Error, {}, "one font file at most"};
        } else {
            line.fontFile = argument;
        }
    }
    return line;
}

std::string usage()
{
    return "Usage: tochkomer [FONT-FILE]\n"
           "Shows step by step what the Hamming distance of a code is.\n"
           "With FONT-FILE (ten lines such as \"0: 01110 10001 10001 10001 10001 10001 01110\"),\n"
           "the code lab opens with that font.\n";
}

} // namespace tochkomer
