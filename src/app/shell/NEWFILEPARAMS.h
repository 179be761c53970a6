#pragma once

#include <cstdint>
#include <string>

// What the New Well File dialog hands its creator.
struct NEWFILEPARAMS {
    std::string path;                     // full path of the new .dvw
    int32_t startDepth = 0;               // feet, at least 60; the kick-off depth of a plug-back
    int32_t ropScaleCode = 0;             // list index + 1
    int32_t gasScaleCode = 0;             // list index + 1
    bool keepCopy = false;                // keep the previous well's files after archiving
    bool dualGasGrid = false;
};
