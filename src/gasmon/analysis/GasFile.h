#pragma once

#include <string>

class WellStore;
struct GASSAMPLE;

// The one writer of the gas file gas/<well>.gas, for the gas monitor and the WITS links alike:
// appends the record stamped with the bit depth. A refusal is journalled with the file and the
// system's reason and told as "Gas File Create Failed", queued for the logger within a step of
// the intake; false then.
bool AppendToGasFile(WellStore& store, const std::string& gasFilePath, GASSAMPLE& record);
