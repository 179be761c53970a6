// What a settings or header record holds when the program wrote it, checked field by field.
#include "wellfile/settings/SettingsFaults.h"

#include <cmath>
#include <cstddef>
#include <cstring>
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

// Pairs the name the user is told with the bytes to check. The field is only a view, so the record
// must outlive the check.
struct TextSlot {
    const char* label;
    std::string_view field;
};

// The size comes from the array type, so the view spans the whole slot, including what follows a
// terminator. A slot filled to its last byte, with no terminator, is still read within its bounds.
template <std::size_t N>
std::string_view Field(const char (&field)[N])
{
    return std::string_view(field, N);
}

// Reports the first slot that fails, in the order given, and leaves later ones unchecked. An empty
// result means that no slot failed.
std::string TextFault(std::initializer_list<TextSlot> slots)
{
    for (const TextSlot& slot : slots)
        if (!IsPlainText(slot.field))
            return FormatText("the text of %s holds control characters", slot.label);
    return {};
}

using Kind = SettingsNumber::Kind;

// As an upper limit this means "no limit", since a stored 32-bit number cannot exceed it.
// NumberFault recognises it and leaves it out of the message.
constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
// Depth shifts use it in both directions, from -100000 to 100000, because a curve or an offset
// well can be moved up or down. The lag alarm interval and the WOB scale borrow it as their upper
// limit.
constexpr int64_t kDeepest = 100000;                 // no well reaches it
// Positions may be negative, as a screen left of or above the main one has negative coordinates;
// the window's width and height start at 0.
constexpr int64_t kScreenReach = 100000;             // pixels, any arrangement of screens
// The largest a setup measure takes is some thousands of feet or minutes.
constexpr float kLargestMeasure = 1e6f;

// For a field stored as int32_t, with both limits included. The offset must point at such a field,
// because NumberFault copies four bytes from there whatever the field's real type is.
constexpr SettingsNumber Whole(const char* label, std::size_t offset, int64_t low, int64_t high)
{
    return {label, offset, Kind::Whole, low, high};
}
// An on/off value stored in four bytes. Using this for a one-byte field would read its three
// neighbours too: on a little-endian machine, a 1 followed by another 1 and two zeros would read
// as 257 and be reported.
constexpr SettingsNumber Switch(const char* label, std::size_t offset)
{
    return {label, offset, Kind::Switch, 0, 1};
}
// An on/off value stored in one byte. Using this for a four-byte field would check a single byte
// of it, so on a little-endian machine a stored 256 would pass as 0.
constexpr SettingsNumber Flag(const char* label, std::size_t offset)
{
    return {label, offset, Kind::Flag, 0, 1};
}
// For a field stored as float. The two zeros are placeholders and not a range: NumberFault tests a
// measure against kLargestMeasure, so other readers of the table must look at the kind before
// using low and high.
constexpr SettingsNumber Measure(const char* label, std::size_t offset)
{
    return {label, offset, Kind::Measure, 0, 0};
}

// Byte offsets instead of pointers let one constant table serve every record, and they reach into
// nested fields such as offsetWells[2].depthShift. The order of the rows decides which fault is
// told first. A new row needs the kind that matches the field's stored width and a range that
// includes the value DefaultWellSettings gives it, such as -1 for gasSystem.
#define AT(field) offsetof(WELLSETTINGS, field)

// Every number of the record the program reads, in the range it writes it in. Zero is in every
// range: older records hold it where their version kept nothing. Values the opening replaces
// whatever they hold, the CO2 scale code (any other value reads as 1) and the values the
// program only carries for another version are not checked.
constexpr SettingsNumber kSettingsNumbers[] = {
    Whole("the scale mode", AT(scaleMode), 0, 4),
    Whole("the rate line style", AT(rateLineStyle), 0, 1),
    Whole("the gas line style", AT(gasLineStyle), 0, 1),
    Switch("Ft Per Hr", AT(ratesInFeetPerHour)),
    Whole("the lag depth", AT(lagDepth), 0, kDeepest),
    Whole("the last DST written as text", AT(lastDstWrittenAsText), 0, kLargest),
    Whole("the last show written as text", AT(lastShowWrittenAsText), 0, kLargest),
    Whole("the gas entry count", AT(gasEntryValue), 0, 8),
    Switch("Logarithmic Gas Scales", AT(logarithmicGasScales)),
    Whole("the view's top depth", AT(viewTopDepth), -kDeepest, kDeepest),
    Switch("Percent", AT(chromatographPercent)),
    Flag("Hotwire", AT(hotwireDisplay)),
    Flag("Drilling Mode", AT(drillingModeOn)),
    Whole("the depth of the last backup", AT(lastBackupDepth), 0, kDeepest),
    Whole("the lag alarm interval", AT(lagAlarmIntervalFt), 0, kDeepest),
    Switch("Strokes From Wits", AT(strokesFromWits)),
    Switch("Draw Tops Line", AT(drawTopsLine)),
    Whole("the depth switch delay", AT(depthSwitchDelay), 0, kLargest),
    Whole("the curve file's depth shift", AT(curveOption), -kDeepest, kDeepest),
    Whole("the second curve file's depth shift", AT(furtherCurveFiles[0].depthShift), -kDeepest,
          kDeepest),
    Whole("the third curve file's depth shift", AT(furtherCurveFiles[1].depthShift), -kDeepest,
          kDeepest),
    Whole("the fourth curve file's depth shift", AT(furtherCurveFiles[2].depthShift), -kDeepest,
          kDeepest),
    Whole("the fifth curve file's depth shift", AT(furtherCurveFiles[3].depthShift), -kDeepest,
          kDeepest),
    Whole("the sixth curve file's depth shift", AT(sixthCurveFileShift), -kDeepest, kDeepest),
    Whole("offset well 1's depth shift", AT(offsetWells[0].depthShift), -kDeepest, kDeepest),
    Whole("offset well 2's depth shift", AT(offsetWells[1].depthShift), -kDeepest, kDeepest),
    Whole("offset well 3's depth shift", AT(offsetWells[2].depthShift), -kDeepest, kDeepest),
    Whole("offset well 4's depth shift", AT(offsetWells[3].depthShift), -kDeepest, kDeepest),
    Whole("offset well 5's depth shift", AT(offsetWells[4].depthShift), -kDeepest, kDeepest),
    Whole("offset well 6's depth shift", AT(offsetWells[5].depthShift), -kDeepest, kDeepest),
    Switch("offset well 1 in use", AT(offsetWells[0].active)),
    Switch("offset well 2 in use", AT(offsetWells[1].active)),
    Switch("offset well 3 in use", AT(offsetWells[2].active)),
    Switch("offset well 4 in use", AT(offsetWells[3].active)),
    Switch("offset well 5 in use", AT(offsetWells[4].active)),
    Switch("offset well 6 in use", AT(offsetWells[5].active)),
    Whole("the display scheme", AT(schemeIndex), 0, kLargest),
    Switch("5 Ft Rates On 1 Inch", AT(fiveFootRatesOnOneInch)),
    Measure("High light rates below (x min/ft)", AT(rateHighlightBelow)),
    Switch("Alternate Format", AT(alternateFormat)),
    Whole("the print start depth", AT(rememberedPrintStartDepth), 0, kDeepest),
    Whole("the gamma scale", AT(gammaScaleIndex), 0, 10),
    Switch("the gas monitor", AT(gasMonitorOn)),
    Whole("the rate scale", AT(rateScaleIndex), 0, 2),
    Flag("Draw TG as %", AT(totalGasAsPercent)),
    Whole("the on-bottom switch mode", AT(onBottomSwitchMode), 0, 2),
    Switch("Mark Lag Depth On Log", AT(markLagDepth)),
    Whole("the WITS port", AT(witsComPort), 0, 255),
    Switch("the WITS link", AT(witsLinkOn)),
    Whole("the gas system", AT(gasSystem), -1, 15),
    Switch("the remote monitor", AT(remoteMonitorOn)),
    Switch("the WITS polling mode", AT(witsPollingMode)),
    Switch("Use Wits Depth", AT(useWitsDepth)),
    Switch("Show Survey Data on Log", AT(showSurveyData)),
    Flag("Send TG to EDR as %", AT(sendTotalGasAsPercent)),
    Flag("Sand and Shale Only", AT(sandShaleOnly)),
    Flag("LAS Gas Is PPM In Send File", AT(lasGasPpmInSendFile)),
    Flag("Shale On Left", AT(shaleOnLeft)),
    Flag("Print All", AT(printAll)),
    Flag("Monitor Wits Errors", AT(monitorWitsErrors)),
    Switch("Logarithmic Rate Scale", AT(logarithmicRateScale)),
    Flag("the custom tracks' start", AT(customTracksStartUnchecked)),
    Flag("the WITS update", AT(witsUpdate)),
    Flag("Combine IC4 And NC4", AT(combineIc4Nc4)),
    Whole("the slide RPM threshold", AT(slideRpmThreshold), 0, kLargest),
    Flag("the opening option at byte 3970", AT(profile25Variant)),
    Flag("Interpolate TVD in LAS File", AT(interpolateTvdInLas)),
    Flag("the display option at byte 3976", AT(displayOption3976)),
    Flag("Use Wits Gas", AT(useWitsGas)),
    Switch("Linear Gas Scales", AT(linearGasScales)),
    Whole("the quick-view bar's left", AT(quickViewBarPosition[0]), -kScreenReach, kScreenReach),
    Whole("the quick-view bar's top", AT(quickViewBarPosition[1]), -kScreenReach, kScreenReach),
    Flag("Send Tops File", AT(sendTopsFile)),
    Flag("Reverse ROP", AT(reverseRop)),
    Flag("Send Config File", AT(sendConfigFile)),
    Flag("Send LAS File", AT(sendLasFile)),
    Flag("Send  Pictures", AT(sendPictures)),
    Whole("the window's left", AT(windowRect[0]), -kScreenReach, kScreenReach),
    Whole("the window's top", AT(windowRect[1]), -kScreenReach, kScreenReach),
    Whole("the window's width", AT(windowRect[2]), 0, kScreenReach),
    Whole("the window's height", AT(windowRect[3]), 0, kScreenReach),
    Whole("the kick-off depth", AT(kopDepth), 0, kDeepest),
    Switch("Enable Custom Tracks", AT(customTracksEnabled)),
    Switch("Send Horz Config File", AT(sendHorizontalConfigFile)),
    Whole("the current depth", AT(currentDepth), 0, kDeepest),
    Flag("Hide Short Reports", AT(hideShortReports)),
    Flag("Unmanned ( Auto Correct Depth)", AT(unmannedMode)),
    Flag("the opening option at byte 4567", AT(openingOption4567)),
    Flag("Send  Total Gas To EDR", AT(sendTotalGasToEdr)),
    Flag("the custom WITS link", AT(customWitsOn)),
    Flag("Reverse Co2 Curve", AT(reverseCo2Curve)),
    Flag("the setup option at byte 4605", AT(secondVeryFastRop)),
    Flag("Very Fast ROP", AT(veryFastRop)),
    Flag("Combine Shales In LAS File", AT(combineShalesInLas)),
    Flag("Draw PPM Scale", AT(drawPpmScale)),
    Flag("the header stamp", AT(headerStampOption)),
    Whole("the live update interval", AT(liveUpdateIntervalFt), 0, kLargest),
    Flag("Live Update", AT(liveUpdate)),
    Flag("live update of kind 1", AT(liveUpdateKinds[0])),
    Flag("live update of kind 2", AT(liveUpdateKinds[1])),
    Flag("live update of kind 3", AT(liveUpdateKinds[2])),
    Flag("live update of kind 4", AT(liveUpdateKinds[3])),
    Flag("live update of kind 5", AT(liveUpdateKinds[4])),
    Flag("live update of kind 6", AT(liveUpdateKinds[5])),
    Flag("live update of kind 7", AT(liveUpdateKinds[6])),
    Flag("live update of kind 8", AT(liveUpdateKinds[7])),
    Flag("live update of kind 9", AT(liveUpdateKinds[8])),
    Flag("live update of kind 10", AT(liveUpdateKinds[9])),
    Whole("the last import start depth", AT(lastImportStartDepth), 0, kDeepest),
    Flag("Send Color File", AT(sendColourFile)),
    Flag("Create Memo On Conn Click", AT(memoOnConnectionClick)),
    Measure("the gamma sensor offset", AT(gammaSensorOffsetFt)),
    Flag("Wits Depth From Dongle", AT(witsDepthFromDongle)),
    Switch("the hardness label", AT(hardnessLabel)),
    Flag("Disable Auto Slide", AT(disableAutoSlide)),
    Whole("the file start depth", AT(fileStartDepth), 0, kDeepest),
    Measure("RT Res Lag ( Ft from Bit)", AT(resistivityLagFt)),
    Whole("the note dialog's left", AT(noteDialogPosition[0]), -kScreenReach, kScreenReach),
    Whole("the note dialog's top", AT(noteDialogPosition[1]), -kScreenReach, kScreenReach),
    Flag("Custom LAS", AT(customLas)),
    Flag("Send Lith To EDR", AT(sendLithologyToEdr)),
    Flag("Air Drilling", AT(airDrilling)),
    Flag("Use Alternate Survey Position", AT(alternateSurveyPosition)),
    Flag("the opening option at byte 4770", AT(optionTakenAtOpening)),
    Flag("the header option at byte 4775", AT(headerVariant)),
    Flag("Use Description Column For Surveys on One Inch Log ", AT(descriptionColumnSurveys)),
    Flag("Enable Down Time On 0 PP", AT(downtimeOnZeroPumpPressure)),
    Flag("Print Type label In Header", AT(headerTypeLabel)),
    Flag("Send Chromat GasTo EDR", AT(sendChromatographToEdr)),
    Flag("the morning report option at byte 5007", AT(morningReportOptions[0])),
    Flag("Print Surveys", AT(morningReportOptions[1])),
    Flag("the setup option at byte 5009", AT(secondAlternateFormat)),
    Flag("the link option at byte 5010", AT(linkSetupOption5010)),
    Flag("the alternate gas grid", AT(alternateGasGrid)),
    Flag("C5_PLUS", AT(c5PlusOption)),
    Whole("the site profile", AT(siteProfile), 0, kLargest),
    Flag("the display option at byte 5018", AT(displayOptions5018[0])),
    Flag("the display option at byte 5019", AT(displayOptions5018[1])),
    Flag("Use Spanish Header", AT(spanishHeader)),
    Flag("Send XRF To EDR", AT(sendXrfToEdr)),
    Flag("the header option at byte 5022", AT(profile136HeaderVariant)),
    Whole("Max WOB Scale", AT(maxWobScale), 0, kDeepest),
};

#undef AT

// T must have exactly the size of the stored field, and the offset must leave room for it inside
// the record; neither is checked here.
template <class T>
T StoredAt(const WELLSETTINGS& s, std::size_t offset)
{
    T value;
    // The cast to char makes the offset count bytes instead of whole records. Copying the bytes
    // avoids reading the field through a pointer of an unrelated type.
    std::memcpy(&value, reinterpret_cast<const char*>(&s) + offset, sizeof value);
    return value;
}

// What is wrong with one number, in the words the user is told; "" when it is in its range.
std::string NumberFault(const WELLSETTINGS& s, const SettingsNumber& n)
{
    // Measures are handled first because their bytes are a float; read as an integer, they would
    // give a meaningless number.
    if (n.kind == Kind::Measure) {
        const float value = StoredAt<float>(s, n.offset);
        // NaN and infinity fail, and so does a size above 1,000,000 in either direction. A gamma
        // sensor offset of 2000000 is told as "the gamma sensor offset holds 2e+06, no measure".
        if (std::isfinite(value) && std::fabs(value) <= kLargestMeasure)
            return {};
        return FormatText("%s holds %g, no measure", n.label, double{value});
    }
    // The byte is read unsigned, so 0xFF is shown as 255 and not as -1. Both widths become
    // int64_t, the type of the limits, so one comparison serves them.
    const int64_t value = n.kind == Kind::Flag ? int64_t{StoredAt<uint8_t>(s, n.offset)}
                                               : int64_t{StoredAt<int32_t>(s, n.offset)};
    // Both ends belong to the range: a gas system of -1 or 15 passes, while 16 goes on to a
    // message.
    if (value >= n.low && value <= n.high)
        return {};
    // The format's %lld needs a long long, and int64_t is a plain long on some platforms.
    const long long shown = value;
    // Switch and Flag differ only in stored width, so they share a wording: "the switch Percent
    // holds 7, not 0 or 1".
    if (n.kind != Kind::Whole)
        return FormatText("the switch %s holds %lld, not 0 or 1", n.label, shown);
    // With no real upper limit the value can only be too low, so the message names just that end:
    // "the display scheme holds -3, below 0".
    if (n.high == kLargest)
        return FormatText("%s holds %lld, below %lld", n.label, shown,
                          static_cast<long long>(n.low));
    // Here both ends are worth telling: a scale mode of 9 gives "the scale mode holds 9, not 0 to
    // 4".
    return FormatText("%s holds %lld, not %lld to %lld", n.label, shown,
                      static_cast<long long>(n.low), static_cast<long long>(n.high));
}

} // namespace

// Checks the texts first, then the offset wells' paths, then the numbers, and returns the first
// fault in words, or an empty string when there is none. The record is not changed, so a caller
// learns of one fault at a time.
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
    // The test for an empty fault keeps an earlier finding from being overwritten by a later slot
    // that passes. The slots share one label, so the message does not tell which offset well it
    // was.
    for (const OFFSETWELLSLOT& slot : s.offsetWells)
        if (fault.empty())
            fault = TextFault({{"an offset well's path", Field(slot.path)}});
    if (!fault.empty())
        return fault;
    // The rows are tried in table order and the first one out of range ends the check.
    for (const SettingsNumber& number : kSettingsNumbers)
        if (std::string numberFault = NumberFault(s, number); !numberFault.empty())
            return numberFault;
    return {};
}

// Gives other code the same rows that WellSettingsFault checks, so the two cannot drift apart. The
// span points at a constant array that lasts as long as the program, and its offsets apply to
// WELLSETTINGS only.
std::span<const SettingsNumber> WellSettingsNumbers()
{
    return kSettingsNumbers;
}

// Header values are kept as text, depths and elevations included, so this looks at their
// characters and not at whether START DEPTH: reads as a number. The list is written by hand: a
// text field added to WELLHEADER goes unchecked until it gets an entry here. The first failing
// entry is the one told.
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

// Only words the message; the caller has already compared the sizes. With 512, 1024 and "a well
// header" it gives "it holds 512 bytes, not the 1024 of a well header".
std::string WrongSizeFault(std::uint64_t bytes, std::size_t wanted, std::string_view what)
{
    // A string_view need not end in a terminator, which %s relies on, so the text is copied into a
    // string that lives until the call is done.
    return FormatText("it holds %llu bytes, not the %zu of %s",
                      static_cast<unsigned long long>(bytes), wanted, std::string(what).c_str());
}
