#pragma once

#include <string>

// Writes a report text file in text mode, whole or appended; a write the system refuses is told
// with the box the text reports share. 1 when written.
int WriteReportTextFile(const std::string& path, const std::string& text, bool append);
