// The test-gas responses that the WITS link expresses its gas against.
#include "app/LogWindow.h"
#include "wits/Wits.h"

namespace {

constexpr float kDefaultResponse = 100;
constexpr float kHighestResponse = 500;

// Keeps values above 1 and up to 500; 1, 0, 501 and NaN, which fails the comparison, give 100.
float UsableResponse(float value)
{
    return value > 1 && value <= kHighestResponse ? value : kDefaultResponse;
}

} // namespace

void Wits::LoadGasResponses()
{
    LogWindow& w = owner_;
    const RECORD last = w.ReadLastDepthRecord(w.dvwPath).value_or(RECORD{});
    // Entry 0 is taken as stored; only entries 1 to 7 pass through UsableResponse.
    testGas[0] = last.totalGasTestFactor;
    for (std::size_t k = 1; k <= 6; ++k)
        testGas[k] = UsableResponse(last.gasTestFactors[k - 1]);
    testGas[7] = UsableResponse(last.nc5TestFactor);
}
