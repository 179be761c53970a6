#pragma once

#include <span>

#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"

class LogWindow;

// The gas, mud weight and custom value entry over the session's record window; it reads and
// may change the gas entry count of the session's settings record.
class LogGasInput {
public:
    LogGasInput(LogWindow& owner, std::span<RECORD> records, WELLSETTINGS& settings);
    // IDOK when the logger pressed Done.
    int Execute();
};
