#pragma once

#include <string>
#include <string_view>

class LogWindow;
struct GASSAMPLE;

// Stamps the record with the lag depth, the bit depth and no failed exchanges and appends it
// to the gas file; false after "Gas File Create Failed".
bool AppendGasFileRecord(LogWindow& w, const std::string& gasFilePath, GASSAMPLE& record);
// Appends the line to the day's unmanned log of the data folder; 1 when written, 0 when the file
// could not be opened (the line is lost quietly).
int AppendUnmannedLine(LogWindow& w, std::string_view text);
