// The drilling items of the custom link with "Track Depth": the current sample, the drilling
// state's record, the feed window's lines and the alarms that read them.
#include <algorithm>
#include <cstdlib>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "wellfile/records/FormatText.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/ItemValues.h"
#include "wits/intake/WitsAlarmEntry.h"

namespace {

constexpr int kCustomWobLine = 0;
constexpr int kCustomRotaryLine = 1;
constexpr int kCustomPressureLine = 2;
constexpr int kCustomTorqueLine = 4;
constexpr int kCustomFlowOutLine = 8;
constexpr int kCustomBitDepthLine = 10;
constexpr int kCustomTankLine = 11;
constexpr int kCustomTankChangeLine = 12;
constexpr int kCustomSpmLines[3] = {3, 6, 9};
constexpr int kCustomTorqueAlarm = 1;
constexpr double kCustomPressureKept = 10000;
constexpr std::size_t kItem0133Gas = 9;

// The sixteen bits of a whole value, as the fields of the sample hold it.
uint16_t Bits16(const char* text)
{
    return static_cast<uint16_t>(std::atol(text));
}

} // namespace

WITSSAMPLE& CUSTWITS::CurrentSample()
{
    return samples[static_cast<std::size_t>(sampleIndex)];
}

const WITSSAMPLE& CUSTWITS::PreviousSample() const
{
    return samples[static_cast<std::size_t>(sampleIndex > 0 ? sampleIndex - 1 : kSamplesPerWrite - 1)];
}

bool CUSTWITS::TakeDrillingItem(int32_t code, const char* text)
{
    LogWindow& w = owner_;
    const double value = ItemNumber(text);
    const auto f = static_cast<float>(value);
    WITSSAMPLE& s = CurrentSample();
    WITSSAMPLE scratch{};
    WITSSAMPLE& record = w.driller ? w.driller->witsRecord : scratch;
    switch (code) {
    case 108:
        s.bitDepth = f;
        SetReadout(kCustomBitDepthLine, FormatText("%5.2f", value));
        w.witsBitDepthSeen = true;
        return true;
    case 110:
        TakeCustomDepth(f);
        return true;
    case 112:
        s.blockPosition = record.blockPosition = static_cast<int16_t>(Bits16(text));
        return true;
    case 113:
        s.ropFeetPerHour = f;
        return true;
    case 116:
    case 117:
        s.weightOnBit = record.weightOnBit = Bits16(text);
        SetReadout(kCustomWobLine, FormatText("%-5d", static_cast<int>(s.weightOnBit)));
        return true;
    case 118:
    case 119:
        s.torque = record.torque = Bits16(text);
        highestTorque = std::max(highestTorque, static_cast<float>(s.torque));
        SetReadout(kCustomTorqueLine, FormatText("%d", static_cast<int>(s.torque)));
        EvaluateWitsAlarmEntry(alarms, kCustomTorqueAlarm, s.torque);
        return true;
    case 120:
        s.rotarySpeed = record.rotarySpeed = Bits16(text);
        SetReadout(kCustomRotaryLine, FormatText("%d", static_cast<int>(s.rotarySpeed)));
        newData = true;
        return true;
    case 121:
        s.standpipePressure = record.standpipePressure =
            value > kCustomPressureKept ? uint16_t{0} : Bits16(text);
        SetReadout(kCustomPressureLine, FormatText("%d", static_cast<int>(s.standpipePressure)));
        return true;
    case 122: {
        s.casingPressure = f;
        const float largest = std::max(record.casingPressure, f);
        record.casingPressure = largest;
        if (alarms && alarms->settings.casingPressureLimit != 0)
            alarms->SetCondition(LogAlarm::kCasingPressure,
                                 largest >= static_cast<float>(alarms->settings.casingPressureLimit));
        return true;
    }
    case 123:
    case 124:
    case 125: {
        const auto pump = static_cast<std::size_t>(code - 123);
        const uint16_t spm = Bits16(text);
        s.pumpSpm[pump] = record.pumpSpm[pump] = spm;
        SetReadout(kCustomSpmLines[pump], FormatText("%d", static_cast<int>(spm)));
        const bool counting = w.driller && w.driller->rigClock && w.driller->rigClock->strokes;
        if (counting && w.strokesFromWits != 0)
            w.witsStrokePeriodMs[pump] = spm == 0 ? -1 : 60000 / spm;
        return true;
    }
    case 126: {
        s.pitVolume = record.pitVolume = f;
        SetReadout(kCustomTankLine, FormatText("%d", Whole(f)));
        if (alarms)
            alarms->TakePitVolume(f);
        return true;
    }
    case 127:
        s.pitVolumeChange = record.pitVolumeChange = f;
        SetReadout(kCustomTankChangeLine, FormatText("%2.1f", value));
        return true;
    case 128:
        s.flowOut = record.flowOut = Bits16(text);
        SetReadout(kCustomFlowOutLine, FormatText("%d", static_cast<int>(s.flowOut)));
        if (alarms)
            alarms->TakeFlowOut(s.flowOut);
        return true;
    case 130:
        s.flowIn = f;
        return true;
    case 131:
        s.item0131 = f;
        return true;
    case 132:
        s.item0132 = f;
        return true;
    case 133:
        gasValues[kItem0133Gas] = f;
        s.item0133 = f;
        w.item0133Peak = std::max(w.item0133Peak, f);
        return true;
    case 134:
        s.item0134 = f;
        return true;
    case 137:
        s.item0137 = f;
        return true;
    case 141:
        s.item0141 = record.item0141 = f;
        return true;
    case 142:
        s.item0142 = f;
        return true;
    case 143:
        s.item0143 = f;
        return true;
    case 145: {
        const long whole = std::atol(text);
        s.item0145 = static_cast<int16_t>(whole < 0 || whole > 60000 ? 0 : whole);
        return true;
    }
    case 146:
        s.item0146 = f;
        return true;
    case 1819:
        s.items0835And0836 = static_cast<int16_t>(Bits16(text));
        return true;
    case 1983:
    case 1984:
        return true;
    default:
        return false;
    }
}
