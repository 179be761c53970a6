#pragma once

#include <cstdint>

class LogWindow;

// The older morning report dialog (dialog 5), modally on the report (from 1, -1 the last); its
// result.
int RunOlderMorningReport(LogWindow& owner, int32_t reportNumber);
