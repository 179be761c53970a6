#pragma once

#include <string>

// What the start-up opens, decided before anything is opened.
struct StartupOpenings {
    std::string commandLineWell;          // the well or archive named on the command line
    std::string lastWell;                 // the last well of "startup.ini", opened after it
    bool openCommand = false;             // nothing to open: the Open command asks the user
};
