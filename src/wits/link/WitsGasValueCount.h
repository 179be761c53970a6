#pragma once

#include <cstdint>

// How many gas values the WITS link keeps for the gas monitor settings' Max Readings: 4
// readings give 5 values (total gas and C1 to NC4), 5 or 6 give 7 (up to NC5).
int32_t GasValuesOfReadings(int32_t readings);
