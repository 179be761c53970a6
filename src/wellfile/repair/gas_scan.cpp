// The scan of the deeper records for the deepest gas and the last described depth.
#include <algorithm>
#include <vector>

#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RecordFile.h"

// Finds two depths in the records that follow the first kShallowRecords of the main file. Both
// start at the shallow limit, or at the deeper value already held. The records are then taken in
// file order up to a zero depth or the well's last depth: gas can only push its depth deeper,
// while each described record overwrites the other depth with its own plus 2. If the file can't be
// opened, only the limits are applied.
void WellStore::ScanGasAndDescribedDepths()
{
    const int32_t shallowLimit = startDepth + kShallowFeet;
    const int32_t end = currentDepth;
    depthFacts.lastDescribedDepth = std::max(depthFacts.lastDescribedDepth, shallowLimit);
    maxGasDepth = std::max(maxGasDepth, shallowLimit);

    const RecordFile file = RecordFile::Open(dvwPath, RecordFile::Mode::Read);
    const int32_t count = (end - startDepth) / 2 + 1 - kShallowRecords;
    if (file && count > 0) {
        std::vector<RECORD> records(static_cast<std::size_t>(count));
        records.resize(static_cast<std::size_t>(file.Read(std::span<RECORD>(records),
                                                           kShallowRecords)));
        for (const RECORD& record : records) {
            if (record.depth == 0 || record.depth == end)
                break;
            if (record.gammaFirst > 0 || record.gammaSecond > 0)
                depthFacts.realTimeGamma = true;
            if ((record.totalGas > 2 || record.c1 > 2) && record.depth > maxGasDepth)
                maxGasDepth = record.depth;
            if (!FixedText(record.description).empty() && record.depth > shallowLimit)
                depthFacts.lastDescribedDepth = record.depth + 2;
        }
    }
    // The upper bound is raised to the shallow limit because std::clamp needs low <= high, which a
    // well ending above that limit would break.
    maxGasDepth = std::clamp(maxGasDepth, shallowLimit, std::max(end, shallowLimit));
    depthFacts.lastDescribedDepth = std::max(depthFacts.lastDescribedDepth, shallowLimit);
}
