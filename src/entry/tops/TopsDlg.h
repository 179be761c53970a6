#pragma once

#include <vector>

#include "wellfile/companions/TOPSEX.h"

class LogWindow;

// The formation tops editor on the window's tops.
class TopsDlg {
public:
    TopsDlg(LogWindow& owner, int resourceId, std::vector<TOPSEX>& tops);
    // Runs the dialog modally; IDOK when the tops were saved.
    int Execute();
};
