#pragma once

#include <array>

class LogWindow;

// What the gas monitor hands the custom WITS link while the link runs.

// The analysis's outgoing values: [0] total gas, [1..7] C1 .. NC5, and the largest CO2.
void SetCustomWitsOutValues(LogWindow& w, const std::array<float, 8>& values, float co2);
