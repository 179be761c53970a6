#pragma once

#include <cstdint>

class ReportHost;

// The older morning report dialog (dialog 5), modally on the report (from 1, -1 the last); its
// result.
int RunOlderMorningReport(ReportHost& host, int32_t reportNumber);
