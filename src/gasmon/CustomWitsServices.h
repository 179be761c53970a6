#pragma once

#include <array>
#include <cstddef>
#include <span>

class Acquisition;

// What the gas monitor hands the custom WITS link while the link runs.

// The analysis's outgoing values: [0] total gas, [1..7] C1 .. NC5, and the largest CO2.
void SetCustomWitsOutValues(Acquisition& acq, const std::array<float, 8>& values, float co2);
// With mode 4 ("Wits Out") and "Send Chromat" on: the analyser's values become the link's
// outgoing values from index first.
void SetCustomWitsChromatValues(Acquisition& acq, std::size_t first, std::span<const float> values);
