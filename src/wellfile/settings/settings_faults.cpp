// What a settings or header record holds when the program wrote it, checked field by field.
#include "wellfile/settings/SettingsFaults.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/WELLHEADER.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

struct TextSlot {
    const char* label;
    std::string_view field;
};

template <std::size_t N>
std::string_view Field(const char (&field)[N])
{
    return std::string_view(field, N);
}

std::string TextFault(std::initializer_list<TextSlot> slots)
{
    for (const TextSlot& slot : slots)
        if (!IsPlainText(slot.field))
            return FormatText("the text of %s holds control characters", slot.label);
    return {};
}

struct WholeSlot {
    const char* label;
    int32_t value;
    int32_t low;
    int32_t high;
};

std::string WholeFault(std::initializer_list<WholeSlot> slots)
{
    for (const WholeSlot& slot : slots) {
        if (slot.value >= slot.low && slot.value <= slot.high)
            continue;
        if (slot.high == std::numeric_limits<int32_t>::max())
            return FormatText("%s holds %d, below %d", slot.label, slot.value, slot.low);
        return FormatText("%s holds %d, not %d to %d", slot.label, slot.value, slot.low,
                          slot.high);
    }
    return {};
}

struct SwitchSlot {
    const char* label;
    uint8_t value;
};

std::string SwitchFault(std::initializer_list<SwitchSlot> slots)
{
    for (const SwitchSlot& slot : slots)
        if (slot.value > 1)
            return FormatText("the switch %s holds %u, not 0 or 1", slot.label,
                              unsigned{slot.value});
    return {};
}

struct MeasureSlot {
    const char* label;
    float value;
};

std::string MeasureFault(std::initializer_list<MeasureSlot> slots)
{
    // The largest a setup field takes is some thousands of feet or minutes.
    constexpr float kLargestMeasure = 1e6f;
    for (const MeasureSlot& slot : slots)
        if (!std::isfinite(slot.value) || std::fabs(slot.value) > kLargestMeasure)
            return FormatText("%s holds %g, no measure", slot.label, double{slot.value});
    return {};
}

// The numbers that shape the log and the switches of the setup, in the ranges the program writes
// them: noise in them would open the well with another layout and no word.
std::string NumberFault(const WELLSETTINGS& s)
{
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    // A scale mode of 0 comes from records written before the mode was kept, and reads as 1.
    std::string fault = WholeFault({{"the scale mode", s.scaleMode, 0, 4},
                                    {"the gas system", s.gasSystem, -1, 15},
                                    {"the depth switch delay", s.depthSwitchDelay, 0, kLargest},
                                    {"the live update interval", s.liveUpdateIntervalFt, 0, kLargest},
                                    {"the site profile", s.siteProfile, 0, kLargest}});
    if (fault.empty())
        fault = SwitchFault({{"Drilling Mode", s.drillingModeOn},
                             {"Hotwire", s.hotwireDisplay},
                             {"Draw TG as %", s.totalGasAsPercent},
                             {"Sand and Shale Only", s.sandShaleOnly},
                             {"Shale On Left", s.shaleOnLeft},
                             {"Print All", s.printAll},
                             {"Reverse ROP", s.reverseRop},
                             {"Hide Short Reports", s.hideShortReports},
                             {"Unmanned ( Auto Correct Depth)", s.unmannedMode},
                             {"Reverse Co2 Curve", s.reverseCo2Curve},
                             {"Very Fast ROP", s.veryFastRop},
                             {"Draw PPM Scale", s.drawPpmScale},
                             {"Live Update", s.liveUpdate},
                             {"Custom LAS", s.customLas},
                             {"Air Drilling", s.airDrilling},
                             {"Use Spanish Header", s.spanishHeader}});
    if (fault.empty())
        fault = MeasureFault({{"High light rates below (x min/ft)", s.rateHighlightBelow},
                              {"RT Res Lag ( Ft from Bit)", s.resistivityLagFt},
                              {"the gamma sensor offset", s.gammaSensorOffsetFt}});
    return fault;
}

} // namespace

std::string WellSettingsFault(const WELLSETTINGS& s)
{
    std::string fault = TextFault({{"the curve file name", Field(s.curveFileName)},
                                   {"the backup drive", Field(s.backupDrive)},
                                   {"the view", Field(s.viewText)},
                                   {"the custom track view", Field(s.selectedCustomView)},
                                   {"the horizontal view", Field(s.horizontalViewName)},
                                   {"the LAS view", Field(s.lasViewName)},
                                   {"the copy-to folder", Field(s.copyToFolder)},
                                   {"the default lithology", Field(s.defaultLithology)}});
    for (const OFFSETWELLSLOT& slot : s.offsetWells)
        if (fault.empty())
            fault = TextFault({{"an offset well's path", Field(slot.path)}});
    return fault.empty() ? NumberFault(s) : fault;
}

std::string WellHeaderFault(const WELLHEADER& h)
{
    // The casing record is no edit's here: it keeps what older versions left in it.
    return TextFault({{"COMPANY:", Field(h.company)},
                      {"WELL:", Field(h.wellName)},
                      {"FIELD:", Field(h.field)},
                      {"COUNTY:", Field(h.county)},
                      {"STATE:", Field(h.state)},
                      {"LOCATION:", Field(h.location)},
                      {"LOCATION: (second line)", Field(h.location2)},
                      {"SPUD DATE:", Field(h.spudDate)},
                      {"START DATE:", Field(h.startDate)},
                      {"END DATE:", Field(h.endDate)},
                      {"START DEPTH:", Field(h.startDepth)},
                      {"END DEPTH:", Field(h.endDepth)},
                      {"G.L.:", Field(h.groundLevel)},
                      {"K.B.:", Field(h.kellyBushing)},
                      {"API NO.:", Field(h.apiNumber)},
                      {"LOGGERS", Field(h.loggers)},
                      {"LOGGERS (second line)", Field(h.loggers2)},
                      {"UNIT NO.:", Field(h.unitNumber)},
                      {"RIG:", Field(h.rig)},
                      {"GEOLOGIST:", Field(h.geologist)},
                      {"FILE NAME:", Field(h.fileName)},
                      {"FILE NO", Field(h.fileNumber)},
                      {"PHONE NUMBERS", Field(h.phoneNumbers)},
                      {"ENGINEER", Field(h.engineer)},
                      {"OFFSET ELOG KB:", Field(h.offsetElogKb)}});
}

std::string WrongSizeFault(std::uint64_t bytes, std::size_t wanted, std::string_view what)
{
    return FormatText("it holds %llu bytes, not the %zu of %s",
                      static_cast<unsigned long long>(bytes), wanted, std::string(what).c_str());
}
