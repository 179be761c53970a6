#pragma once

#include "platform/ui/dialogs/DialogResource.h"

// Dialog resource 67 and the entries of its two lists.
const ui::DialogResource& CustWitsCfgResource();
extern const char* const kConnectionModeNames[5];  // list 106, by connection mode
extern const char* const kBaudRateNames[6];        // list 107, by baud index
