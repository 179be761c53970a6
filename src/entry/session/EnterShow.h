#pragma once

#include <span>

#include "wellfile/records/RECORD.h"

class LogWindow;

// The show entry over the session's record window.
class EnterShow {
public:
    EnterShow(LogWindow& owner, std::span<RECORD> records);
    // IDOK when the logger pressed Done.
    int Execute();
};
