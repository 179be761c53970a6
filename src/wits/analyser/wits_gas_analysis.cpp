// The gas analysis of the WITS link's components: the fractions that the lagged gas multiplies,
// the analysis total and the outgoing values.
#include "wits/Wits.h"

#include <algorithm>
#include <cstring>

#include "acquisition/Acquisition.h"
#include "gasmon/AutoGas.h"
#include "gasmon/CustomWitsServices.h"
#include "services/Installation.h"

namespace {

// The highest component index written to the gas record when the extra gases are on.
constexpr int kExtraGasComponents = 11;
constexpr float kHighestHeavyFraction = 0.95f;
constexpr int kFirstUncappedComponent = 5;   // from NC4 on a whole fraction stands
constexpr int32_t kNoThresholdProfile = 141;

// The gas record's component k from byte 48 + 4k on; beyond NC5 it runs into the bytes after them.
void SetGasRecordValue(GASSAMPLE& record, int k, float value)
{
    if (k <= 7) {
        SetSampleComponent(record, k, value);
        return;
    }
    constexpr std::size_t kBeyondNc5Start = offsetof(GASSAMPLE, componentsBeyondNc5);
    static_assert(48 + 4 * kExtraGasComponents + 4 <=
                  kBeyondNc5Start + sizeof(GASSAMPLE::componentsBeyondNc5));
    // Component 8 belongs at byte 80 of the record; subtracting the array's start turns that into
    // an index within the array.
    const std::size_t offset = 48 + 4 * static_cast<std::size_t>(k) - kBeyondNc5Start;
    std::memcpy(record.componentsBeyondNc5 + offset, &value, sizeof value);
}

} // namespace

// Takes one of three ways: the gas monitor completes the analysis, or only C1 is stored and
// counted, or with ratioMode 1 the fractions are worked out. Each way resets sameRatioFootCount.
void Wits::CompleteWitsAnalysis()
{
    Acquisition& acq = owner_;
    if (acq.gasMonitor && gasMonitorTakesWitsGas) {
        acq.gasMonitor->CompleteAnalysis();
        acq.sameRatioFootCount = 0;
        return;
    }
    if (ratioMode != 1) {
        acq.sameRatioFootCount = 0;
        acq.currentFootGas[1] = gasValues[1];
        ++analysisCount;
        return;
    }
    int components = std::clamp(gasValueCount, 0, 7);
    float total = 0;
    for (int k = 1; k <= components; ++k)
        total += gasValues[static_cast<std::size_t>(k)];
    if (acq.extraGas) {
        for (std::size_t k = 8; k <= 12; ++k)
            total += gasValues[k];
        components = kExtraGasComponents;
    }
    acq.sameRatioFootCount = 0;
    // Both possible divisors are forced above zero here, so the divisions below hold even when no
    // gas was read.
    if (analyserValue <= 0)
        analyserValue = 1;
    analysisTotal = total > 0 ? total : 1.0f;
    if (!resultFiles)
        gasRecord.sampleTotalOrNc5 = analysisTotal;

    // C1 must exceed this limit for a new analysis. With a limit of 1, a C1 of 0.8 leaves the
    // count and the fractions of C1 to NC5 as they were.
    const float threshold =
        resultFiles || acq.installation.InstalledSiteProfile() == kNoThresholdProfile ? 0.0f : 1.0f;
    if (gasValues[1] > threshold) {
        ++analysisCount;
        acq.currentFootGas[1] = gasValues[1];
        analysisFractions.fill(0);
        const float base = fractionsOfTotal ? analysisTotal : static_cast<float>(analyserValue);
        for (int k = 1; k <= components; ++k) {
            const auto i = static_cast<std::size_t>(k);
            SetGasRecordValue(gasRecord, k, gasValues[i]);
            float fraction = gasValues[i] / base;
            // C1 to IC4 never reach a whole: C1 alone, 40 of a total of 40, gives 1 and is stored
            // as 0.95. Against an analyser value of 50, a reading of 60 gives 1.2, which becomes
            // 0.95 for C2 but stays 1.2 for NC4.
            if (fraction >= 1 && gasValues[i] > 0 && k < kFirstUncappedComponent)
                fraction = kHighestHeavyFraction;
            analysisFractions[i] = fraction;
        }
        if (!resultFiles) {
            // Clears from the given slot up to NC5 in slot 7; the further gases from slot 8 on are
            // not touched.
            auto clearFrom = [this](std::size_t first) {
                std::fill(analysisFractions.begin() + static_cast<std::ptrdiff_t>(first),
                          analysisFractions.begin() + 8, 0.0f);
            };
            // A gap ends the series: without C2, a C3 fraction of 0.1 and all heavier ones up to
            // NC5 are cleared. IC4 and NC4 count as one step, so IC5 and NC5 go only when both are
            // missing.
            if (!(analysisFractions[2] > 0))
                clearFrom(3);
            else if (!(analysisFractions[3] > 0))
                clearFrom(4);
            else if (!(analysisFractions[4] > 0) && !(analysisFractions[5] > 0))
                clearFrom(6);
        }
    }
    // The further gases are always divided by the total, whatever base was used above, and are
    // refreshed even when C1 was below the limit.
    if (acq.extraGas)
        for (std::size_t k = 8; k <= 12; ++k)
            analysisFractions[k] = gasValues[k] / analysisTotal;
    if (!resultFiles && acq.customWits)
        SetCustomWitsChromatValues(acq, 0, std::span<const float>(gasValues.data(), 8));
    // Set last because the fill above clears slot 0. A factor of 1 leaves the total gas unchanged
    // when it is multiplied.
    analysisFractions[0] = 1.0f;
}
