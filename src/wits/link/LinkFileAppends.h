#pragma once

#include <string>

class Acquisition;
struct GASSAMPLE;

// Stamps the record with the lag depth, the bit depth and no failed exchanges and appends it
// to the gas file; false after "Gas File Create Failed".
bool AppendGasFileRecord(Acquisition& acq, const std::string& gasFilePath, GASSAMPLE& record);
