// reports/files: where a well keeps its short reports.
#pragma once

#include <string>

class LogWindow;

// The well's short report file, "<well>.qpt" in the well's own folder.
std::string ShortReportPath(const LogWindow& w);
