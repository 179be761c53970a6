/*
 * Helpers shared by the outgoing blocks: they write seven of the link's values as numbered items
 * and fetch those values and the lag depth, giving zeros when there is no link or driller.
 */
#include "wits/outgoing/OutgoingItems.h"

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"

namespace outgoing_items {

void AddComponents(WITSBLOCK& block, int firstCode, const std::array<float, 13>& witsOut)
{
    // Slot 0 is skipped, so firstCode belongs to witsOut[1]: from 1212 the items run to 1218.
    for (int k = 1; k <= 7; ++k)
        block.Item(FormatText("%04d", firstCode + k - 1),
                   FormatText("%d", Whole(witsOut[static_cast<std::size_t>(k)])));
}

std::array<float, 13> WitsOutValues(const Acquisition& acq)
{
    return acq.witsLink ? acq.witsLink->witsOut : std::array<float, 13>{};
}

int32_t LagDepth(const Acquisition& acq)
{
    return acq.driller ? acq.driller->lagDepth : 0;
}

} // namespace outgoing_items
