// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "program.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    // The command line is settled before any Qt object exists, so help, version and errors need no
    // display.
    const tochkomer::CommandLine line = tochkomer::parseCommandLine(argc, argv);
    switch (line.action) {
    case tochkomer::CommandLine::Action::Help:
        std::fputs(tochkomer::usage().c_str(), stdout);
        return 0;
    case tochkomer::CommandLine::Action::Version:
        std::puts("tochkomer " TOCHKOMER_VERSION);
        return 0;
    case tochkomer::CommandLine::Action::Error:
        // The message and the usage go to stderr, leaving stdout empty, and exit code 2 marks a
        // bad command line.
        std::fprintf(stderr, "tochkomer: %s\n%s", line.error.c_str(), tochkomer::usage().c_str());
        return 2;
    case tochkomer::CommandLine::Action::Run:
        break;
    }
    tochkomer::Program program(argv[0], line.teacher ? tochkomer::ProgramMode::Teacher : tochkomer::ProgramMode::Student);
    QStringList resultsFiles;
    for (const std::string& file : line.resultsFiles)
        resultsFiles += QString::fromLocal8Bit(file.c_str());
    // With no font file the empty string stays empty, and run() then skips the code lab.
    return program.run(QString::fromLocal8Bit(line.fontFile.c_str()), resultsFiles);
}
