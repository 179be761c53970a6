#pragma once

#include <array>
#include <cstdint>

// The total-gas corrections of the hot-wire reading, which under-reads rich gas.

struct CorrectedTotalGas {
    float hotWire = 0;
    float factor = 1;
    int32_t index = 0;                    // P: the table slot used
};

// By the table of 20 factors: the slot is the reading in whole test-gas units (at most 19);
// `extraSpan` multiplies too (1 but under site profile 88); at most 100 test-gas units.
CorrectedTotalGas CorrectByTable(float hotWire, float testGas,
                                 const std::array<float, 20>& factors, float extraSpan);

// The SRI integrator's formula under site profiles 17 and 35, with L the channel 4 span (0..2]
// and K the channel 3 span.
CorrectedTotalGas CorrectBySriFormula(float hotWire, float testGas, float spanL, float spanK,
                                      int32_t siteProfile);
