// The test-gas responses that the WITS links express their gas against.
#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/analyser/TestGasResponses.h"

namespace {

constexpr float kDefaultResponse = 100;
constexpr float kHighestWitsResponse = 500;

// The lower bound is exclusive and the upper inclusive: 1 becomes 100, while 500 stands. A NaN
// fails the comparison and becomes 100 too.
float UsableResponse(float value)
{
    return value > 1 && value <= kHighestWitsResponse ? value : kDefaultResponse;
}

} // namespace

// Without a last record an empty one is used. Slot 0 is copied unchecked; slots 1 to 7 pass
// through UsableResponse.
std::array<float, 8> WitsTestGasResponses(Acquisition& acq)
{
    const RECORD last = acq.Store().ReadLastDepthRecord(acq.Store().dvwPath).value_or(RECORD{});
    std::array<float, 8> responses{};
    responses[0] = last.totalGasTestFactor;
    for (std::size_t k = 1; k <= 6; ++k)
        responses[k] = UsableResponse(last.gasTestFactors[k - 1]);
    responses[7] = UsableResponse(last.nc5TestFactor);
    return responses;
}

void Wits::LoadGasResponses()
{
    testGas = WitsTestGasResponses(owner_);
}
