#pragma once

#include <cstdint>
#include <string>

struct TOPSEX;

// A formation top's label: its text, with the sub-sea depth appended when the top asks for it.
struct TopLabel {
    std::string line;
    std::string second;                   // the TVD line; empty unless asked for
};

// Once the well is drilled past the top's TVD, twoLines gives the TVD its own line. tvdDisplay
// names the depth TVD rather than MD.
TopLabel TopLabelText(const TOPSEX& top, float kb, int32_t currentDepth, bool tvdDisplay,
                      bool twoLines);

// The labels of site profiles 2, 52, 91 and 92: the sub-sea depth always from the measured depth.
TopLabel MeasuredDepthTopLabelText(const TOPSEX& top, float kb);
