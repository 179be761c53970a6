// The drilling items of the custom link with "Track Depth": the current sample, the drilling
// state's record, the feed window's lines and the alarms that read them, by the table of
// drilling items both links keep.
#include <algorithm>

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/DrillingItems.h"
#include "wits/intake/ItemValues.h"
#include "wits/intake/WitsAlarmEntry.h"

namespace {

constexpr int kCustomTorqueAlarm = 1;
constexpr std::size_t kItem0133Gas = 9;

} // namespace

WITSSAMPLE& CUSTWITS::CurrentSample()
{
    return samples[static_cast<std::size_t>(sampleIndex)];
}

// The samples are used as a ring: at index 0 the previous one is the last slot, kSamplesPerWrite -
// 1.
const WITSSAMPLE& CUSTWITS::PreviousSample() const
{
    return samples[static_cast<std::size_t>(sampleIndex > 0 ? sampleIndex - 1 : kSamplesPerWrite - 1)];
}

// Returns false only for a code that the table does not hold for the custom link; nothing has been
// stored then.
bool CUSTWITS::TakeDrillingItem(int32_t code, const char* text)
{
    Acquisition& acq = owner_;
    const double value = ItemNumber(text);
    switch (code) {
    case 110:
        TakeCustomDepth(static_cast<float>(value));
        return true;
    case 133: {
        const auto f = static_cast<float>(value);
        gasValues[kItem0133Gas] = f;
        CurrentSample().item0133 = f;
        // The sample keeps the latest reading and the peak the largest: 3, 7, 5 leaves 5 and 7.
        // FillLaggedRecord stores the peak and sets it back to 0.
        acq.item0133Peak = std::max(acq.item0133Peak, f);
        return true;
    }
    case 1983:
    // Taken without storing anything, so these two never reach the table search.
    case 1984:
        return true;
    default:
        break;
    }
    const DrillingItem* item = FindDrillingItem(code, WitsLinkKind::Custom);
    if (!item)
        return false;
    WITSSAMPLE& s = CurrentSample();
    // Without a drilling state the record's values go into this scratch copy and are dropped,
    // while the sample is still filled.
    WITSSAMPLE scratch{};
    WITSSAMPLE& record = acq.driller ? acq.driller->witsRecord : scratch;
    const StoredItem stored = StoreDrillingItem(*item, WitsLinkKind::Custom, value, s, &record);
    if (item->slot >= 0)
        SetReadout(item->slot, DrillingReadout(*item, stored));
    switch (code) {
    case 108:
        acq.witsBitDepthSeen = true;
        break;
    case 118:
    case 119:
        // Both torque items read the torque back from the sample, so the maximum and the alarm use
        // the stored figure rather than the raw number.
        highestTorque = std::max(highestTorque, static_cast<float>(s.torque));
        EvaluateWitsAlarmEntry(alarms, kCustomTorqueAlarm, s.torque);
        break;
    case 120:
        newData = true;
        break;
    case 122:
        KeepLargestCasingPressure(record, s.casingPressure, alarms);
        break;
    case 123:
    case 124:
    case 125:
        // Codes 123 to 125 give pump indexes 0 to 2.
        FollowPumpStrokes(acq, static_cast<std::size_t>(code - 123),
                          s.pumpSpm[static_cast<std::size_t>(code - 123)]);
        break;
    case 126:
        if (alarms)
            alarms->TakePitVolume(s.pitVolume);
        break;
    case 128:
        if (alarms)
            alarms->TakeFlowOut(s.flowOut);
        break;
    default:
        break;
    }
    return true;
}
