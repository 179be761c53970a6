// The first records and the settings of a new well, built in memory before anything is written.
#include <algorithm>

#include "app/shell/NEWFILEPARAMS.h"
#include "app/shell/NewWellFiles.h"
#include "common/OneOf.h"
#include "wellfile/settings/DefaultRecords.h"

namespace {

// Builds the run of records a new well starts with, two feet apart, from a rounded depth above the
// start down to it. NewWellFirstDepth gives the top depth, which sets both the number of records
// and each record's depth. The first record doubles as a header: the loop skips its rates and
// lithology, and the lines after the loop put the date and a size mark in ordinary record fields.
constexpr int32_t kShallowestFirstDepth = 10;
constexpr int32_t kRecordsAboveStartFeet = 50;
// Gas systems that set their own test factors: TIERRA, WITS, IBALL and WITS_SRI.
constexpr std::initializer_list<int> kOwnTestFactorSystems = {6, 10, 11, 14};
constexpr float kTestFactor = 100.0F;
constexpr float kHalfTestFactor = 50.0F;
constexpr float kBlankRate = 0.01F;
constexpr float kRecordSizeMark = 416.0F;
constexpr int32_t kNoShaleSample = -1;

} // namespace

int32_t NewWellFirstDepth(int32_t startDepth)
{
    // Near the surface the floor wins: a start at 30 gives 10, not -20. A start at 5003 gives
    // 4953, which the loop lowers to 4950.
    int32_t first = std::max(startDepth - kRecordsAboveStartFeet, kShallowestFirstDepth);
    while (first > kShallowestFirstDepth && first % 10 != 0)
        --first;
    return first;
}

std::vector<RECORD> BuildNewWellRecords(const NEWFILEPARAMS& params, const WELLSETTINGS& templ,
                                        const NewWellTraits& traits)
{
    const int32_t first = NewWellFirstDepth(params.startDepth);
    // The division drops an odd foot: 5003 from 4950 gives 27 records, the last at 5002.
    std::vector<RECORD> records(static_cast<std::size_t>((params.startDepth - first) / 2 + 1));
    const bool halfTotalGasFactor = OneOf(traits.siteProfile, {17, 136}) &&
                                    !OneOf(templ.gasSystem, kOwnTestFactorSystems);
    for (std::size_t i = 0; i < records.size(); ++i) {
        RECORD& record = records[i];
        record.depth = first + static_cast<int32_t>(2 * i);
        record.rateScaleCode = static_cast<uint16_t>(params.ropScaleCode);
        if (traits.ratesInFeetPerHour)
            record.rateScaleSelector = static_cast<uint16_t>(params.ropScaleCode);
        record.gasScaleCode = static_cast<uint16_t>(params.gasScaleCode);
        record.temperatureScaleType = 1;
        record.gasCurveScaleType = 1;
        record.accessoryIndex = -1;
        record.hdcaColour = traits.hdcaColour;
        // Only the total gas factor can be halved; the factors below stay at 100.
        record.totalGasTestFactor = halfTotalGasFactor ? kHalfTestFactor : kTestFactor;
        for (float& factor : record.gasTestFactors)
            factor = kTestFactor;
        record.nc5TestFactor = kTestFactor;
        if (i == 0)
            continue;
        record.drillRateShallowFoot = kBlankRate;
        record.drillRateDeepFoot = kBlankRate;
        record.drillRateTwoFoot = kBlankRate;
        SetDefaultLithology(record);
        record.fileFlagOrSandShale = kNoShaleSample;
    }
    RECORD& head = records.front();
    head.porosityCode = static_cast<uint16_t>(traits.month);
    head.fluorPercent = static_cast<uint16_t>(traits.day);
    head.cutCode = static_cast<uint16_t>(traits.year);
    head.drillRateTwoFoot = kRecordSizeMark;
    // The gas system tested here is the window's, whereas the halved factor depends on the
    // template's.
    if (OneOf(traits.siteProfile, {37, 62, 26, 81, 55}) &&
        !OneOf(traits.windowGasSystem, kOwnTestFactorSystems))
        head.gasMonitorOption = 1;
    return records;
}
