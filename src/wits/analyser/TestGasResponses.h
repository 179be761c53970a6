#pragma once

#include <array>

class Acquisition;

// The test-gas responses of the well's last depth record, as the WITS links express their gas
// against them: [0] total gas as stored, [1] to [7] C1 to NC5, each outside 1 to 500 taken as
// 100.
std::array<float, 8> WitsTestGasResponses(Acquisition& acq);
