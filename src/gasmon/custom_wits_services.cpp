// What the gas monitor and the WITS link's analyser values hand the custom WITS link for its
// outgoing records.
#include <algorithm>

#include "acquisition/Acquisition.h"
#include "gasmon/CustomWitsServices.h"
#include "wits/custom/CUSTWITS.h"

void SetCustomWitsOutValues(Acquisition& acq, const std::array<float, 8>& values, float)
{
    // The custom link's records carry no CO2 item: only total gas and C1 to NC5 go across.
    if (CUSTWITS* link = acq.customWits.get())
        std::copy(values.begin(), values.end(), link->outgoingGas.begin());
}

void SetCustomWitsChromatValues(Acquisition& acq, std::size_t first, std::span<const float> values)
{
    CUSTWITS* link = acq.customWits.get();
    if (!link || link->mode != kCustomRelayMode || !link->sendChromat)
        return;
    for (std::size_t i = 0; i < values.size() && first + i < link->outgoingGas.size(); ++i)
        link->outgoingGas[first + i] = values[i];
}
