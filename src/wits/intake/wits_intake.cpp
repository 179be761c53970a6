// The WITS link's intake of received items: the drilling items of the feed go into the current
// sample, the drilling state's copy of it, the feed window's readouts and the WITS alarms.
#include <algorithm>
#include <cstdlib>

#include "acquisition/Acquisition.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/AutoGas.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/DrillingItems.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/intake/ItemValues.h"
#include "wits/intake/WitsAlarmEntry.h"

namespace {

// WITS alarm entries by channel.
constexpr int kTorqueAlarm = 1;
constexpr int kPressureAlarm = 2;
constexpr int kRotaryAlarm = 3;
// Indexed by pump, 0 to 2, so pump index 1 reports to entry 5.
constexpr int kSpmAlarms[3] = {4, 5, 6};
constexpr int kFlowOutAlarm = 7;
constexpr int kPitVolumeAlarm = 8;
constexpr int kCasingAlarm = 9;
constexpr int kFlowInAlarm = 10;

float F32(double value)
{
    return static_cast<float>(value);
}

} // namespace

void Wits::ParseWitsText(char* text)
{
    ParseWitsItems(text, *this);
}

// Clears what must not carry over from the previous text. torqueSeen lets one torque item of the
// new text count, and pressureSeen tells DecideOnBottom whether a pressure came at all; without it
// the zero in a fresh sample would read as stopped pumps.
void Wits::StartTextIntake()
{
    owner_.witsBitDepthSeen = false;
    pressureSeen = false;
    torqueSeen = false;
    goodReplyMark = false;
    gasTakenThisText.fill(false);
}

// Offers the item to the drilling side first. A false from TakeDrillingItem passes it on to the
// gas side, where a gas monitor comes before the feed's own gas mode. With neither in use the item
// is dropped.
void Wits::TakeWitsItem(const char* code, const char* value, bool marker)
{
    const int32_t item = static_cast<int32_t>(std::atol(code));
    if (TakeDrillingItem(item, value, marker))
        return;
    if (MonitorTakesGas()) {
        TakeMonitorGasItem(item, F32(ItemNumber(value)));
        return;
    }
    // Item 101 is read with atol, which cuts off a fraction: "12.7" is taken as 12.
    if (WitsGasMode())
        TakeWitsGasItem(item, item == 101 ? std::atol(value) : ItemNumber(value), marker);
}

// Returns true when the item is dealt with, even if that means ignoring it, and false when the gas
// side should still see it. Codes with rules of their own have a case here; the rest go to
// TakeRangedItem.
bool Wits::TakeDrillingItem(int32_t code, const char* text, bool marker)
{
    Acquisition& acq = owner_;
    const double value = ItemNumber(text);
    switch (code) {
    case 110:
    case 810:
    case 1210:
        TakeWitsDepth(F32(value));
        return true;
    case 133:
        // Custom WITS that supplies the gas items takes precedence: the feed's value is swallowed,
        // and neither sample nor peak changes.
        if (acq.customWits && acq.customWits->SuppliesGasItems())
            return true;
        CurrentSample().item0133 = F32(value);
        if (acq.driller)
            acq.driller->witsRecord.item0133 = F32(value);
        acq.item0133Peak = std::max(acq.item0133Peak, F32(value));
        return true;
    case 142:
        // The site profile decides where item 142 goes. Under 110 and 120 it shares item0142Value
        // and the peak with item 1222 and also feeds the gas monitor. Under 23 it goes into the
        // sample and the drilling record, elsewhere into the drilling record alone.
        if (OneOf(acq.installation.InstalledSiteProfile(), {110, 120})) {
            item0142Value = F32(NotNegative(value));
            acq.item1222Peak = std::max(acq.item1222Peak, item0142Value);
            if (acq.gasMonitor)
                (void)TakeWitsItemIntoMonitor(*acq.gasMonitor, code, item0142Value,
                                              acq.installation.InstalledSiteProfile());
        } else if (acq.installation.InstalledSiteProfile() == 23) {
            CurrentSample().item0142Profile23 = F32(value);
            if (acq.driller)
                acq.driller->witsRecord.item0142Profile23 = F32(value);
        } else if (acq.driller) {
            acq.driller->witsRecord.item0142 = F32(value);
        }
        return true;
    case 145:
        return acq.installation.InstalledSiteProfile() == 23 && TakeRangedItem(code, value);
    case 146:
        if (acq.installation.InstalledSiteProfile() == 23)
            return TakeRangedItem(code, value);
        TakeGamma(F32(value));
        return true;
    case 170:
        // The gas items take the same value as total gas after this.
        acq.latestItem0170 = F32(NotNegative(value));
        // A value with the marker still becomes the latest reading but does not raise the peak.
        if (!marker)
            acq.item0170Peak = std::max(acq.item0170Peak, acq.latestItem0170);
        return false;
    case 813:
        // With a sensor offset above zero the feed's depth is not used, yet the item still counts
        // as taken.
        if (!(acq.resistivitySensorOffsetFt > 0))
            TakeResistivityDepth(StoredWholeOr(value, 0));
        return true;
    case 816:
    case 820:
        TakeResistivity(code == 820, F32(NotNegative(value)));
        return true;
    case 821:
        if (acq.gammaSensorOffsetFt > 0)
            return true;
        // A depth smaller than the well's start depth becomes 0: with a start of 5000, 4990 is
        // stored as 0 and 5010 as it is.
        gammaDepth = value < acq.Store().startDepth ? 0 : F32(value);
        FollowGammaDepth();
        return true;
    case 823:
    case 824:
        TakeGamma(F32(value));
        return true;
    case 1133:
    case 1135:
        if (!OneOf(acq.installation.InstalledSiteProfile(), {136, 17}))
            return false;
        // The monitor gets the value through NotNegative, while without a monitor it is kept as
        // received, sign included.
        if (acq.gasMonitor)
            (void)TakeWitsItemIntoMonitor(*acq.gasMonitor, code, F32(NotNegative(value)),
                                          acq.installation.InstalledSiteProfile());
        else if (code == 1133)
            acq.latestItem1133 = F32(value);
        else
            acq.latestItem1135 = F32(value);
        return true;
    case 1224:
        if (!OneOf(acq.installation.InstalledSiteProfile(), {136, 17}))
            return false;
        [[fallthrough]];
    case 1222:
        item0142Value = F32(NotNegative(value));
        acq.item1222Peak = std::max(acq.item1222Peak, item0142Value);
        return true;
    case 1983:
    case 1984:
        return true;
    default:
        return TakeRangedItem(code, value);
    }
}

// The items that only go into the sample, the drilling state's record, the readouts and the
// alarms, as the table of drilling items keeps them.
bool Wits::TakeRangedItem(int32_t code, double value)
{
    Acquisition& acq = owner_;
    // Only the first torque of a text counts.
    if ((code == 118 || code == 119) && torqueSeen)
        return true;
    // A code missing from the table answers false, so TakeWitsItem offers it to the gas side.
    const DrillingItem* item = FindDrillingItem(code, WitsLinkKind::Wits);
    if (!item)
        return false;
    WITSSAMPLE& s = CurrentSample();
    WITSSAMPLE* record = acq.driller ? &acq.driller->witsRecord : nullptr;
    const StoredItem stored = StoreDrillingItem(*item, WitsLinkKind::Wits, value, s, record);
    if (item->slot >= 0)
        SetReadout(item->slot, DrillingReadout(*item, stored));
    // Must follow the store, because the effects read values back from the sample.
    TakeDrillingEffects(code, value, record);
    return true;
}

// What a stored drilling item sets off besides: the shared values, the flags and the alarms.
void Wits::TakeDrillingEffects(int32_t code, double value, WITSSAMPLE* record)
{
    Acquisition& acq = owner_;
    // s holds the item as StoreDrillingItem left it, while value is the number as received, so
    // mind which of the two a case uses.
    const WITSSAMPLE& s = CurrentSample();
    switch (code) {
    case 108:
    case 808:
    case 1208:
        acq.witsBitDepth = s.bitDepth;
        acq.witsBitDepthSeen = true;
        if (alarms && alarms->settings.witsBitDepthAlarm != 0)
            alarms->SetCondition(LogAlarm::kWitsBitDepth,
                                 value >= alarms->settings.witsBitDepthAlarm);
        return;
    case 118:
    case 119:
        // Raised after the value is stored: with 118 and then 119 in one text, 118 is kept and
        // TakeRangedItem drops 119.
        torqueSeen = true;
        footMaximumTorque = std::max(footMaximumTorque, static_cast<float>(s.torque));
        EvaluateWitsAlarm(kTorqueAlarm, s.torque,
                          FormatText(" TORQ Alarm Torq= %.2f ", static_cast<double>(s.torque)));
        return;
    case 120:
        EvaluateWitsAlarm(kRotaryAlarm, s.rotarySpeed);
        return;
    case 121:
        EvaluateWitsAlarm(kPressureAlarm, s.standpipePressure);
        // Without this setting the flag is not raised here, and DecideOnBottom then leaves
        // pressure out of its decision.
        if (downtimeOnZeroPumpPressure)
            pressureSeen = true;
        return;
    case 122: {
        // Takes the place of the drilling record when there is no drilling run; what is kept in it
        // is lost when the case ends.
        WITSSAMPLE scratch{};
        KeepLargestCasingPressure(record ? *record : scratch, s.casingPressure, alarms);
        EvaluateWitsAlarm(kCasingAlarm, s.casingPressure);
        return;
    }
    case 123:
    case 124:
    case 125:
        TakePumpRate(code - 123);
        return;
    case 126:
        // The drilling state keeps the volume as received.
        if (record)
            record->pitVolume = F32(value);
        return;
    case 127:
        EvaluateWitsAlarm(kPitVolumeAlarm, s.pitVolume);
        return;
    case 128:
        EvaluateWitsAlarm(kFlowOutAlarm, s.flowOut);
        if (alarms)
            alarms->TakeFlowOut(s.flowOut);
        return;
    case 130: {
        // The flow alarm needs a stroke sum strictly above the entry's minimum: with a minimum of
        // 30, a sum of 30 skips the check and 31 runs it.
        const float pumpThreshold =
            alarms ? alarms->witsAlarms[kFlowInAlarm].minimumSpm : 0.0f;
        if (pumpStrokeSum > pumpThreshold)
            EvaluateWitsAlarm(kFlowInAlarm, s.flowIn,
                              FormatText(" GPM Alarm GPM= %.2f ", value));
        return;
    }
    default:
        return;
    }
}

void Wits::TakePumpRate(int pump)
{
    Acquisition& acq = owner_;
    const auto index = static_cast<std::size_t>(pump);
    const uint16_t spm = CurrentSample().pumpSpm[index];
    acq.witsPumpSpm[index] = spm;
    spmReceived = true;
    EvaluateWitsAlarm(kSpmAlarms[index], spm);
    FollowPumpStrokes(acq, index, spm);
}

void Wits::EvaluateWitsAlarm(int entry, float value, std::string_view text)
{
    EvaluateWitsAlarmEntry(alarms, entry, value, text);
}

// Updates one alarm entry, then has the log alarm check it whether the value is inside or outside
// the limits. Without a log alarm, or with the entry disabled, nothing changes. The entry number
// indexes witsAlarms directly and must lie within it.
void EvaluateWitsAlarmEntry(LogAlarm* alarms, int entry, float value, std::string_view text)
{
    if (!alarms)
        return;
    WITSALARM& alarm = alarms->witsAlarms[static_cast<std::size_t>(entry)];
    if (alarm.enabled == 0)
        return;
    alarm.value = value;
    if (OutsideSetLimits(value, alarm.low, alarm.high)) {
        const float now = alarms->ClockMilliseconds();
        // outSince is the clock time of the first reading outside the limits, and 0 means inside.
        // That first reading just starts the count; a later one gives minutes: out since 60000,
        // now 150000, is 90000 * 0.001 / 60 = 1.5.
        const float since = alarm.outSince;
        if (since != 0)
            alarm.minutesOut = (now - since) * 0.001f / 60;
        else
            alarm.outSince = now;
    } else {
        alarm.outSince = 0;
    }
    (void)alarms->CheckWitsAlarm(entry, text);
}
