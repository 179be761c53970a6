#pragma once

#include <cstdint>
#include <string>

// The help file of an instrument type's family, in the data folder's HELP folder.
std::string GasSetupHelpFile(int32_t type, uint16_t siteProfile);
// The text of the help window when the family's file is missing.
std::string GasSetupHelpText();
