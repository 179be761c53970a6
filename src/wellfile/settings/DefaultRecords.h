#pragma once

#include "wellfile/records/RECORD.h"

// The values a record gets when a depth step is made up rather than logged: rates of 0.1 minutes
// per foot and the lithology "100bl".
void SetDefaultRates(RECORD& record);
void SetDefaultLithology(RECORD& record);
// Clears the total gas and the components C1 to NC4.
void ClearGasReadings(RECORD& record);
