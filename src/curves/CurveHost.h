#pragma once

#include <string>

// E-log curves and custom tracks: the window's part that loads the imported curves and the
// custom track layout of the open well.
class CurveHost {
public:
    // Replaces the curves object with the curves of the file; 1 when they were (re)loaded.
    int LoadCurveFile(const std::string& path);
    // Reads the custom track layout into the window's custom-track state (created when missing
    // and create is 1).
    void LoadCustomTrackLayout(int create);
};
