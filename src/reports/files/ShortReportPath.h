// reports/files: where a well keeps its short reports.
#pragma once

#include <string>

class WellStore;

// The well's short report file, "<well>.qpt" in the well's own folder.
std::string ShortReportPath(const WellStore& store);
