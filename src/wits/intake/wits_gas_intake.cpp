// The gas items of the WITS feed: to the gas monitor when it takes its gas from WITS, else to
// the link's gas values and the current foot's gas of the main window.
#include <algorithm>

#include "acquisition/Acquisition.h"
#include "common/OneOf.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "services/Installation.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/intake/ItemValues.h"

namespace {

using namespace gasinstrument;

// 10000 ppm are one percent. A value of 20000 ppm is 2 percent, and with a test value of 50 Ppm
// returns 100.
constexpr float kPpmPerPercent = 0.0001f;
constexpr float kFurtherGasPpmScale = 0.01f;
// Total gas, C1 .. NC5 in the once-per-text flags and the gas values.
constexpr int kTotalGasSlot = 0;
// The slots from here to NC5 equal the item code less 1211, so 1212 is slot 1 and 1218 is slot 7.
constexpr int kC1Slot = 1;
constexpr int kIc5Slot = 6;
constexpr int kNc5Slot = 7;
// The count must exceed this number, so the sixth high total raises the alarm, or the third when
// the gas comes from result files.
constexpr int kGasAlarmTexts = 5;
constexpr int kGasAlarmTextsFromFiles = 2;
// Pumps this fast have the lines flowing again: the held gas is not added to.
constexpr float kPumpsRunningFullySpm = 10;

} // namespace

// TakeMonitorGasItem uses the monitor without testing it, so this must hold before that method is
// called.
bool Wits::MonitorTakesGas() const
{
    return owner_.gasMonitor && gasMonitorTakesWitsGas;
}

// False while the monitor takes the gas, so the two ways of taking it never apply together.
bool Wits::WitsGasMode() const
{
    return !MonitorTakesGas() &&
           OneOf(owner_.installation.GasSystemInUse(), {kWitsGas, kIball, kTierra, kWitsSri});
}

// The test value is looked up per component, so each gas has its own scale. A feed that is not in
// ppm passes through unchanged.
float Wits::Ppm(float value, int component) const
{
    return owner_.gasIsPpm ? value * kPpmPerPercent * testGas[static_cast<std::size_t>(component)]
                           : value;
}

void Wits::TakeMonitorGasItem(int32_t code, float value)
{
    Acquisition& acq = owner_;
    value = NotNegative(value);
    if (code >= 1212 && code <= 1218) {
        const int component = static_cast<int>(code - 1211);
        // Only the seven components are scaled from ppm; the further items reach the monitor as
        // received, apart from negatives, which become 0.
        value = Ppm(value, component);
        if (component == kC1Slot)
            CountGoodReply();
    } else if (!(code == 144 || (code >= 1223 && code <= 1228) || code == 1232)) {
        // The monitor's own intake knows more items, such as 142, 1133 and 1135, but they are not
        // passed on from here.
        return;
    }
    (void)TakeWitsItemIntoMonitor(*acq.gasMonitor, code, value,
                                  acq.installation.InstalledSiteProfile());
}

// Several codes can name one gas. TakeComponent accepts the first of them in a text and ignores
// the rest, while the cases that write the gas values directly let the latest stand.
void Wits::TakeWitsGasItem(int32_t code, double value, bool marker)
{
    Acquisition& acq = owner_;
    const float v = static_cast<float>(value);
    const bool profile110 = acq.installation.InstalledSiteProfile() == 110;
    const bool suppliedByCustom = acq.customWits && acq.customWits->SuppliesGasItems();
    switch (code) {
    case 101:
        item0101Value = StoredWholeOr(value, 0);
        return;
    case 140:
    case 170:
    case 230:
        TakeTotalGas(code, v, marker);
        return;
    case 147:
    case 231:
    case 1212:
        TakeComponent(kC1Slot, v, false);
        // C1 goes to the link's gas values only, unlike the heavier components, which also go to
        // the current foot.
        return;
    case 148:
    case 232:
    case 1213:
        TakeComponent(2, v, true);
        return;
    case 149:
    case 233:
    case 1214:
        TakeComponent(3, v, true);
        return;
    case 150:
    case 234:
    case 1215:
        TakeComponent(4, v, true);
        return;
    case 151:
    case 1216:
        TakeComponent(5, v, true);
        return;
    case 152:
    case 235:
    case 1217:
    case 1218: {
        // Under this gas system and site profile the IC5 codes are not used, but item 1218 still
        // brings NC5.
        const bool noIc5 = acq.installation.GasSystemInUse() == kIball &&
                           acq.installation.InstalledSiteProfile() == 35 && code != 1218;
        // With five gas values or fewer there is no place for IC5 and NC5, so both are set to 0
        // instead of keeping an old reading.
        if (gasValueCount <= 5 || noIc5) {
            HoldHeavyComponents();
            return;
        }
        TakeComponent(code == 1218 ? kNc5Slot : kIc5Slot, v, true);
        return;
    }
    case 1219:
    case 1224:
    case 1225:
        // Items 1219 and 1224 share index 8, so the later one replaces the earlier; item 1225 has
        // index 9.
        if (!resultFiles && !suppliedByCustom)
            TakeFurtherGas(code == 1225 ? 9 : 8, v);
        return;
    case 1226:
    case 1227:
    case 1228:
        // Items 1226 to 1228 become the indexes 10 to 12.
        if (!suppliedByCustom)
            TakeFurtherGas(static_cast<int>(code - 1216), v);
        return;
    case 1232:
        if (profile110)
            return;
        // Neither the once-per-text flag nor the ppm scale applies here.
        gasValues[kC1Slot] = NotNegative(v);
        CountGoodReply();
        return;
    case 1233:
    case 1234:
    case 1236:
    case 1237: {
        if (profile110)
            return;
        // The codes skip 1235, which has no case and is ignored, so the component cannot be had by
        // subtraction.
        const int component = code == 1233 ? 2 : code == 1234 ? 3 : code == 1236 ? 4 : 5;
        gasValues[static_cast<std::size_t>(component)] = NotNegative(v);
        acq.currentFootGas[static_cast<std::size_t>(component)] = NotNegative(v);
        return;
    }
    case 1238:
    case 1239:
    case 1240: {
        if (profile110)
            return;
        // Items 1239 and 1240 both fill NC5, and the later one stands.
        const auto component = static_cast<std::size_t>(code == 1238 ? kIc5Slot : kNc5Slot);
        const float taken = gasValueCount > 5 ? v : 0.0f;
        gasValues[component] = taken;
        acq.currentFootGas[component] = taken;
        return;
    }
    default:
        return;
    }
}

void Wits::TakeTotalGas(int32_t code, float value, bool marker)
{
    Acquisition& acq = owner_;
    if (code == 140) {
        // DelayedTotalGas may hand out a held reading on each call, so a second item 140 in the
        // same text would use up two of them.
        if (gasTakenThisText[kTotalGasSlot])
            return;
        gasTakenThisText[kTotalGasSlot] = true;
        gasValues[kTotalGasSlot] = surfaceLagTime > 0 ? DelayedTotalGas(value) : value;
    } else {
        gasValues[kTotalGasSlot] = value;
    }
    // Done after the delay because held readings are stored as received and may be negative.
    gasValues[kTotalGasSlot] = NotNegative(gasValues[kTotalGasSlot]);
    if (code == 170 && !marker)
        acq.item0170Peak = std::max(acq.item0170Peak, gasValues[kTotalGasSlot]);
    const float total = gasValues[kTotalGasSlot];
    if (acq.useWitsGas)
        CurrentSample().totalGas = total;
    float& footPeak = acq.currentFootGas[kTotalGasSlot];
    // Without a gas monitor these two site profiles show the latest total. Elsewhere the foot
    // keeps its peak: after 80, a total of 30 leaves 80.
    const bool alwaysLatest =
        OneOf(acq.installation.InstalledSiteProfile(), {2, 110}) && !acq.gasMonitor;
    if (total > footPeak || alwaysLatest)
        footPeak = total;
    footPeak = NotNegative(footPeak);
    CountGoodReply();
    // Item 230 still updates the total but takes no part in the alarm's count.
    if (code != 230)
        CheckGasAlarm();
}

void Wits::TakeComponent(int component, float value, bool toCurrentFoot)
{
    Acquisition& acq = owner_;
    auto& taken = gasTakenThisText[static_cast<std::size_t>(component)];
    if (taken || resultFiles)
        return;
    taken = true;
    // Negative readings are removed before scaling, so the result is in the units the other gas
    // values use.
    const float v = Ppm(NotNegative(value), component);
    gasValues[static_cast<std::size_t>(component)] = v;
    if (toCurrentFoot)
        acq.currentFootGas[static_cast<std::size_t>(component)] = v;
    if (component == kC1Slot)
        CountGoodReply();
}

void Wits::HoldHeavyComponents()
{
    Acquisition& acq = owner_;
    for (const int component : {kIc5Slot, kNc5Slot}) {
        gasValues[static_cast<std::size_t>(component)] = 0;
        acq.currentFootGas[static_cast<std::size_t>(component)] = 0;
    }
}

// The callers pass indexes 8 to 12, which lie beyond the components. There is no once-per-text
// flag, so the latest value stands.
void Wits::TakeFurtherGas(int index, float value)
{
    Acquisition& acq = owner_;
    const auto at = static_cast<std::size_t>(index);
    gasValues[at] = NotNegative(value);
    acq.currentFootGas[at] = gasValues[at];
    if (acq.gasIsPpm)
        gasValues[at] *= kFurtherGasPpmScale;
}

// This check only raises the two conditions and never clears them. A level of 0 turns its alarm
// off.
void Wits::CheckGasAlarm()
{
    if (!alarms)
        return;
    const float total = gasValues[kTotalGasSlot];
    const int32_t level = alarms->settings.highGasUnits;
    if (level > 0 && total > static_cast<float>(level)) {
        ++gasAlarmCount;
        if (gasAlarmCount > (resultFiles ? kGasAlarmTextsFromFiles : kGasAlarmTexts)) {
            alarms->SetCondition(LogAlarm::kHighGas, true);
            // Starting again from 0 means the alarm is set anew only after as many high totals as
            // before.
            gasAlarmCount = 0;
        }
    }
    const int32_t low = alarms->settings.lowGasUnits;
    // A total equal to the limit counts as low, and one such total is enough.
    if (low > 0 && !(total > static_cast<float>(low)))
        alarms->SetCondition(LogAlarm::kLowGas, true);
}

// Gas that waited in the surface lines while the pumps stood is logged when they run again.
float Wits::DelayedTotalGas(float value, bool fromResultFile)
{
    // Half the lag time is the number of readings to hold, and the cap keeps the index within the
    // entries. A lag time of 90 holds 45, if there are that many entries.
    const int32_t half = std::min(surfaceLagTime / 2, kSurfaceLagEntries);
    // The pumps count as standing below a stroke sum of 2. The first text never starts the
    // filling.
    if (!firstText && pumpStrokeSum < 2)
        surfaceLagFilling = true;
    if (surfaceLagFilling && surfaceLagHeld < half)
        surfaceLagReadings[static_cast<std::size_t>(surfaceLagHeld++)] = value;
    if (surfaceLagHeld >= half || (fromResultFile && pumpStrokeSum > kPumpsRunningFullySpm))
        surfaceLagFilling = false;
    // Once the pumps run, each call returns one held reading, oldest first, in place of the live
    // one. If 40 and 55 were held, the next two calls return 40 and 55, and the third returns the
    // live value.
    if (pumpStrokeSum > 1 && surfaceLagReplayed < surfaceLagHeld) {
        if (fromResultFile)
            surfaceLagFilling = false;
        // Taken before ClearSurfaceLag, which sets the readings to 0.
        const float held = surfaceLagReadings[static_cast<std::size_t>(surfaceLagReplayed++)];
        if (surfaceLagReplayed >= surfaceLagHeld)
            ClearSurfaceLag();
        return held;
    }
    // While the pumps stand, the live value is returned as well as held.
    return value;
}

// The readings, both counters and the filling flag are reset together, so the next standstill
// fills from the first entry.
void Wits::ClearSurfaceLag()
{
    surfaceLagReadings.fill(0);
    surfaceLagHeld = 0;
    surfaceLagReplayed = 0;
    surfaceLagFilling = false;
}
