#pragma once

#include <span>

#include "wellfile/records/RECORD.h"

class LogWindow;

// The temperature and shale entry over the session's record window. The mode names the command
// that runs it (1 temperatures, 2 shale density, 0 lithology); the entry starts with
// temperatures whatever it is.
class RichEnter {
public:
    RichEnter(LogWindow& owner, std::span<RECORD> records, int mode);
    // IDOK when the logger pressed Done.
    int Execute();
};
