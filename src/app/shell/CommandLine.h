#pragma once

#include <string>

// The well named on the program's command line: kept for the whole process, and opened at most
// once in it however often the start-up runs.
struct CommandLine {
    std::string path;                     // the first argument; cleared once it has been used
    int openCount = 0;                    // openings of that path in this process
};

CommandLine& ProcessCommandLine();
