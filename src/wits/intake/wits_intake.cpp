// The WITS link's intake of received items: the drilling items of the feed go into the current
// sample, the drilling state's copy of it, the feed window's readouts and the WITS alarms.
#include <algorithm>
#include <cstdlib>

#include "app/LogWindow.h"
#include "app/shell/OneOf.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/intake/ItemValues.h"
#include "wits/intake/WitsAlarmEntry.h"

namespace {

// Readout slots of the WITS feed window.
constexpr int kWobSlot = 0;
constexpr int kRotarySlot = 1;
constexpr int kPressureSlot = 2;
constexpr int kTorqueSlot = 4;
constexpr int kFlowOutSlot = 8;
constexpr int kBitDepthSlot = 10;
constexpr int kPitVolumeSlot = 11;
constexpr int kPitChangeSlot = 12;
constexpr int kSpmSlots[3] = {3, 6, 9};

// WITS alarm entries by channel.
constexpr int kTorqueAlarm = 1;
constexpr int kPressureAlarm = 2;
constexpr int kRotaryAlarm = 3;
constexpr int kSpmAlarms[3] = {4, 5, 6};
constexpr int kFlowOutAlarm = 7;
constexpr int kPitVolumeAlarm = 8;
constexpr int kCasingAlarm = 9;
constexpr int kFlowInAlarm = 10;

// A stored value wider than its field would wrap; it counts as out of range.
constexpr double kLargestU16 = 65535;
constexpr double kLargestI16 = 32767;
constexpr double kTorqueKept = 60000;
constexpr double kRotaryKept = 1000;
constexpr double kPressureKept = 10000;

// The value when it lies in low..high, else 0.
double InRange(double value, double low, double high)
{
    return value < low || value > high ? 0 : value;
}

// A value in range of an unsigned 16-bit field, 0 when wider.
uint16_t U16(double value)
{
    return value > kLargestU16 ? 0 : static_cast<uint16_t>(StoredWholeOr(value, 0));
}

int16_t I16(double value)
{
    return value > kLargestI16 ? 0 : static_cast<int16_t>(StoredWholeOr(value, 0));
}

float F32(double value)
{
    return static_cast<float>(value);
}

} // namespace

void Wits::ParseWitsText(char* text)
{
    ParseWitsItems(text, *this);
}

void Wits::StartTextIntake()
{
    owner_.witsBitDepthSeen = false;
    pressureSeen = false;
    torqueSeen = false;
    goodReplyMark = false;
    gasTakenThisText.fill(false);
}

void Wits::TakeWitsItem(const char* code, const char* value, bool marker)
{
    const int32_t item = static_cast<int32_t>(std::atol(code));
    if (TakeDrillingItem(item, value, marker))
        return;
    if (MonitorTakesGas()) {
        TakeMonitorGasItem(item, F32(ItemNumber(value)));
        return;
    }
    if (WitsGasMode())
        TakeWitsGasItem(item, item == 101 ? std::atol(value) : ItemNumber(value), marker);
}

bool Wits::TakeDrillingItem(int32_t code, const char* text, bool marker)
{
    LogWindow& w = owner_;
    const double value = ItemNumber(text);
    switch (code) {
    case 110:
    case 810:
    case 1210:
        TakeWitsDepth(F32(value));
        return true;
    case 133:
        if (w.customWits && w.customWits->SuppliesGasItems())
            return true;
        CurrentSample().item0133 = F32(value);
        if (w.driller)
            w.driller->witsRecord.item0133 = F32(value);
        w.item0133Peak = std::max(w.item0133Peak, F32(value));
        return true;
    case 142:
        if (OneOf(w.siteProfile, {110, 120})) {
            item0142Value = F32(NotNegative(value));
            w.item1222Peak = std::max(w.item1222Peak, item0142Value);
            if (w.gasMonitor)
                (void)TakeWitsItemIntoMonitor(*w.gasMonitor, code, item0142Value);
        } else if (w.siteProfile == 23) {
            CurrentSample().item0142Profile23 = F32(value);
            if (w.driller)
                w.driller->witsRecord.item0142Profile23 = F32(value);
        } else if (w.driller) {
            w.driller->witsRecord.item0142 = F32(value);
        }
        return true;
    case 145:
        if (w.siteProfile != 23)
            return false;
        CurrentSample().item0145 = I16(InRange(std::atol(text), 0, 60000));
        if (w.driller)
            w.driller->witsRecord.item0145 = CurrentSample().item0145;
        return true;
    case 146:
        if (w.siteProfile != 23) {
            TakeGamma(F32(value));
            return true;
        }
        CurrentSample().item0146 = F32(value);
        if (w.driller)
            w.driller->witsRecord.item0146 = F32(value);
        return true;
    case 170:
        // The gas items take the same value as total gas after this.
        w.latestItem0170 = F32(NotNegative(value));
        if (!marker)
            w.item0170Peak = std::max(w.item0170Peak, w.latestItem0170);
        return false;
    case 813:
        if (!(w.resistivitySensorOffsetFt > 0))
            TakeResistivityDepth(StoredWholeOr(value, 0));
        return true;
    case 816:
    case 820:
        TakeResistivity(code == 820, F32(NotNegative(value)));
        return true;
    case 821:
        if (w.gammaSensorOffsetFt > 0)
            return true;
        gammaDepth = value < w.startDepth ? 0 : F32(value);
        FollowGammaDepth();
        return true;
    case 823:
    case 824:
        TakeGamma(F32(value));
        return true;
    case 1133:
    case 1135:
        if (!OneOf(w.siteProfile, {136, 17}))
            return false;
        if (w.gasMonitor)
            (void)TakeWitsItemIntoMonitor(*w.gasMonitor, code, F32(NotNegative(value)));
        else if (code == 1133)
            w.latestItem1133 = F32(value);
        else
            w.latestItem1135 = F32(value);
        return true;
    case 1224:
        if (!OneOf(w.siteProfile, {136, 17}))
            return false;
        [[fallthrough]];
    case 1222:
        item0142Value = F32(NotNegative(value));
        w.item1222Peak = std::max(w.item1222Peak, item0142Value);
        return true;
    case 1983:
    case 1984:
        return true;
    default:
        return TakeRangedItem(code, value);
    }
}

// The items that only go into the sample, the drilling state's record, the readouts and the
// alarms, each within its range.
bool Wits::TakeRangedItem(int32_t code, double value)
{
    LogWindow& w = owner_;
    WITSSAMPLE& s = CurrentSample();
    WITSSAMPLE scratch{};
    WITSSAMPLE& record = w.driller ? w.driller->witsRecord : scratch;
    switch (code) {
    case 108:
    case 808:
    case 1208:
        s.bitDepth = record.bitDepth = F32(value);
        w.witsBitDepth = F32(value);
        SetReadout(kBitDepthSlot, FormatText("%5.2f", value));
        w.witsBitDepthSeen = true;
        if (alarms && alarms->settings.witsBitDepthAlarm != 0)
            alarms->SetCondition(LogAlarm::kWitsBitDepth,
                                 value >= alarms->settings.witsBitDepthAlarm);
        return true;
    case 112:
        s.blockPosition = record.blockPosition = I16(InRange(value, 0, 600));
        return true;
    case 114:
        s.hookload = record.hookload = F32(NotNegative(value));
        return true;
    case 115:
        s.hookloadMaximum = record.hookloadMaximum = F32(NotNegative(value));
        return true;
    case 116:
    case 117:
        s.weightOnBit = record.weightOnBit = U16(InRange(value, 0, 120000));
        SetReadout(kWobSlot, FormatText("%-5d", static_cast<int>(s.weightOnBit)));
        return true;
    case 118:
    case 119: {
        if (torqueSeen)
            return true;
        torqueSeen = true;
        const double torque = InRange(value, 0, 100000);
        s.torque = record.torque = U16(torque > kTorqueKept ? 0 : torque);
        SetReadout(kTorqueSlot, FormatText("%d", static_cast<int>(s.torque)));
        footMaximumTorque = std::max(footMaximumTorque, static_cast<float>(s.torque));
        EvaluateWitsAlarm(kTorqueAlarm, s.torque,
                          FormatText(" TORQ Alarm Torq= %.2f ", static_cast<double>(s.torque)));
        return true;
    }
    case 120: {
        const double speed = InRange(value, 0, 600);
        s.rotarySpeed = record.rotarySpeed = U16(speed > kRotaryKept ? 0 : speed);
        SetReadout(kRotarySlot, FormatText("%d", static_cast<int>(s.rotarySpeed)));
        EvaluateWitsAlarm(kRotaryAlarm, s.rotarySpeed);
        return true;
    }
    case 121: {
        const double pressure = InRange(value, 0, 20000);
        s.standpipePressure = record.standpipePressure =
            U16(pressure > kPressureKept ? 0 : pressure);
        SetReadout(kPressureSlot, FormatText("%d", static_cast<int>(s.standpipePressure)));
        EvaluateWitsAlarm(kPressureAlarm, s.standpipePressure);
        if (downtimeOnZeroPumpPressure)
            pressureSeen = true;
        return true;
    }
    case 122: {
        s.casingPressure = F32(InRange(value, 0, 100000));
        const float largest = std::max(record.casingPressure, s.casingPressure);
        record.casingPressure = largest;
        if (alarms && alarms->settings.casingPressureLimit != 0)
            alarms->SetCondition(LogAlarm::kCasingPressure,
                                 largest >= static_cast<float>(alarms->settings.casingPressureLimit));
        EvaluateWitsAlarm(kCasingAlarm, s.casingPressure);
        return true;
    }
    case 123:
    case 124:
    case 125:
        TakePumpRate(code - 123, value);
        return true;
    case 126:
        // The drilling state keeps the volume as received.
        record.pitVolume = F32(value);
        s.pitVolume = F32(InRange(value, 0, 100000));
        SetReadout(kPitVolumeSlot, FormatText("%d", StoredWholeOr(s.pitVolume, 0)));
        return true;
    case 127:
        s.pitVolumeChange = record.pitVolumeChange = F32(value);
        SetReadout(kPitChangeSlot, FormatText("%2.1f", value));
        EvaluateWitsAlarm(kPitVolumeAlarm, s.pitVolume);
        return true;
    case 128: {
        s.flowOut = record.flowOut = U16(InRange(value, 0, 60000));
        SetReadout(kFlowOutSlot, FormatText("%d", static_cast<int>(s.flowOut)));
        EvaluateWitsAlarm(kFlowOutAlarm, s.flowOut);
        if (alarms)
            alarms->TakeFlowOut(s.flowOut);
        return true;
    }
    case 130: {
        s.flowIn = record.flowIn = F32(value);
        const float pumpThreshold =
            alarms ? alarms->witsAlarms[kFlowInAlarm].minimumSpm : 0.0f;
        if (pumpStrokeSum > pumpThreshold)
            EvaluateWitsAlarm(kFlowInAlarm, s.flowIn,
                              FormatText(" GPM Alarm GPM= %.2f ", value));
        return true;
    }
    case 131:
        s.item0131 = record.item0131 = F32(value);
        return true;
    case 132:
        s.item0132 = record.item0132 = F32(value);
        return true;
    case 134:
        s.item0134 = record.item0134 = F32(value);
        return true;
    case 137:
        s.item0137 = record.item0137 = F32(value);
        return true;
    case 141:
        s.item0141 = record.item0141 = F32(value);
        return true;
    case 143:
        s.item0143 = record.item0143 = F32(InRange(value, 0, 60000));
        return true;
    case 835:
    case 836:
        s.items0835And0836 = record.items0835And0836 = I16(InRange(value, 0, 60000));
        return true;
    default:
        return false;
    }
}

void Wits::TakePumpRate(int pump, double value)
{
    LogWindow& w = owner_;
    WITSSAMPLE& s = CurrentSample();
    const uint16_t spm = U16(InRange(value, 0, 500));
    s.pumpSpm[pump] = spm;
    if (w.driller)
        w.driller->witsRecord.pumpSpm[pump] = spm;
    w.witsPumpSpm[static_cast<std::size_t>(pump)] = spm;
    spmReceived = true;
    SetReadout(kSpmSlots[pump], FormatText("%d", static_cast<int>(spm)));
    EvaluateWitsAlarm(kSpmAlarms[pump], spm);
    const bool counting = w.driller && w.driller->rigClock && w.driller->rigClock->strokes;
    if (counting && w.strokesFromWits != 0)
        w.witsStrokePeriodMs[static_cast<std::size_t>(pump)] = spm == 0 ? -1 : 60000 / spm;
}

void Wits::EvaluateWitsAlarm(int entry, float value, std::string_view text)
{
    EvaluateWitsAlarmEntry(alarms, entry, value, text);
}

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
