#pragma once

#include <string>

class LogWindow;
struct GASSAMPLE;

// Stamps the record with the lag depth, the bit depth and no failed exchanges and appends it
// to the gas file; false after "Gas File Create Failed".
bool AppendGasFileRecord(LogWindow& w, const std::string& gasFilePath, GASSAMPLE& record);
