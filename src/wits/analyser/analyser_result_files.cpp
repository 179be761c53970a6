// The analyser result files of the WITS link: the total-gas file with its delay after the
// pumps stood, the three channel files and the chromatograph's report, each deleted once read.
#include "wits/Wits.h"

#include <algorithm>
#include <optional>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "paint/LogPainter.h"
#include "gasmon/AutoGas.h"
#include "gasmon/CustomWitsServices.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/analysis/HoldCountStep.h"
#include "gasmon/feeds/ResultNumbers.h"
#include "drilling/Driller.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/intake/DeadC1Noise.h"
#include "wits/outgoing/OutgoingItems.h"

namespace {

// Size limit in bytes for the total-gas and channel files; one that is empty or larger is deleted
// without its value being used.
constexpr std::uint64_t kLargestValueFile = 5000;
// A report is a few hundred bytes; anything near this size is not one.
constexpr std::uint64_t kLargestReport = 64 * 1024;
// Which number of the first line after the run line holds the value, in the total-gas file and the
// three channel files alike.
constexpr int kValueField = 4;
// Floor of a total-gas reading once the hot-wire zero is taken off, so a reading near the zero
// never comes out as 0 or negative.
constexpr float kLowestTotalGas = 2;
constexpr int32_t kHotWireWindowSeconds = 2;
constexpr std::size_t kLongestReportLine = 100;
// Brings a ppm report to the scale of the stored gas values: 2500 ppm is held as 25, and the log
// text multiplies by 100 to show 2500 again.
constexpr float kPpmScale = 0.01f;
constexpr int32_t kSriProfile = 23;
constexpr int32_t kCh6Profile = 55;
constexpr int32_t kDriftInstrument = 14;

// The position of a name is its index in gasValues and currentFootGas, so the order here must not
// change.
constexpr std::array<const char*, 8> kReportNames{"TG", "C1", "C2", "C3", "IC4", "NC4", "IC5", "NC5"};
// CH6 sits between C3 and IC4 in this report, which puts IC4 to NC5 one index higher than in
// kReportNames. ReadCh6AnalyserResults moves them back down before the values are sent.
constexpr std::array<const char*, 9> kCh6ReportNames{"TG", "C1", "C2", "C3", "CH6",
                                                     "IC4", "NC4", "IC5", "NC5"};
constexpr int kCh6Index = 4;

// The file's text, deleted once read; nothing when it is missing or (with a largest size) of
// no size or a size beyond it, when it is deleted unread.
std::optional<std::string> TakeResultFile(const std::string& path, std::uint64_t largest)
{
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size)
        return std::nullopt;
    if (*size < 1 || *size > largest) {
        (void)sys::DeleteFile(path);
        return std::nullopt;
    }
    // The file is deleted even when the read failed, so no later pass meets the same result again;
    // the caller then gets nothing.
    std::optional<std::string> text = sys::ReadWholeFile(path);
    (void)sys::DeleteFile(path);
    return text;
}

// The first of the names that occurs in the line, or fallback.
template <std::size_t N>
int NamedComponent(const std::string& line, const std::array<const char*, N>& names, int fallback)
{
    // The caller passes the component of the line before as the fallback, so a line without a
    // known name counts for that same component, and for C1 when no line has named one yet.
    for (std::size_t k = 0; k < N; ++k)
        if (line.find(names[k]) != std::string::npos)
            return static_cast<int>(k);
    return fallback;
}

} // namespace

// Total gas goes first because the report read after it divides analyserValue by the component sum
// and then restarts the analysis clock, against which the total gas is timed. The channel files
// are looked at only when the count of received texts is a multiple of ten.
void Wits::ReadResultFiles()
{
    ReadTotalGasResult();
    ReadAnalyserResults();
    if (receivedTexts % 10 == 0 && owner_.extraChannels) {
        ReadChannel3Result();
        ReadChannel4Result();
        ReadChannel5Result();
    }
    ShowGasReadout();
}

// Reads the one value of the total-gas file, takes off the hot-wire zero, delays it when a surface
// lag is set, and stores it as latest value, foot peak and sample value. Without a file nothing
// changes, not even secondsSinceAnalysis.
void Wits::ReadTotalGasResult()
{
    Acquisition& acq = owner_;
    const std::string& path = resultFileNames[0];
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size)
        return;
    // Whole seconds since the last report was read, taken before the file's size or content is
    // checked, so a rejected file updates it too.
    secondsSinceAnalysis = static_cast<int32_t>((GasMonitorClockMs() - analysisStartMs) / 1000);
    const std::optional<std::string> text = TakeResultFile(path, kLargestValueFile);
    if (!text)
        return;
    const std::vector<std::string> lines = LinesAfterRunLine(UpperCased(*text));
    if (lines.empty())
        return;
    // With a zero of 3, a reading of 10 gives 7, while a reading of 4 gives 1 and is raised to 2.
    const float value =
        std::max(GetNthNumber(lines[0], kValueField, kLargestResultValue, 0) - hotwireZero, kLowestTotalGas);
    float total = surfaceLagTime > 0 ? DelayedTotalGas(value, true) : value;
    // Matters only for a delayed value, since an undelayed one is already at least 2.
    total = std::max(total, 0.0f);
    gasValues[0] = total;
    // The foot keeps its peak, while gasValues[0] and the current sample take the latest reading
    // even when it is lower.
    acq.currentFootGas[0] = std::max(acq.currentFootGas[0], total);
    CurrentSample().totalGas = total;
    // Only a reading close to hotWireDelay after the last report is matched with the analysis:
    // with a delay of 30, those from 28 to 32 seconds. The last one in that window stays in
    // analyserValue, cut to a whole number, for the ratio in ReadAnalyserResults.
    if (secondsSinceAnalysis >= hotWireDelay - kHotWireWindowSeconds &&
        secondsSinceAnalysis <= hotWireDelay + kHotWireWindowSeconds) {
        analyserValue = static_cast<int32_t>(total);
        gasRecord.sampleTotalOrNc5 = static_cast<float>(analyserValue);
    }
    ShowGasReadout();
    CheckGasAlarm();
}

void Wits::ReadChannel3Result()
{
    ReadChannelResult(3);
}

void Wits::ReadChannel4Result()
{
    ReadChannelResult(4);
}

void Wits::ReadChannel5Result()
{
    ReadChannelResult(5);
}

// Channel 3 uses file name 1, gasValues[10] and channelPeaks[0]; channels 4 and 5 follow one
// higher each. The latest value goes out, and the peak is kept for the foot.
void Wits::ReadChannelResult(int channel)
{
    Acquisition& acq = owner_;
    const std::string& path = resultFileNames[static_cast<std::size_t>(channel - 2)];
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size)
        return;
    // Checked here as well as in TakeResultFile, which would delete such a file silently; here the
    // user is told.
    if (*size < 1 || *size > kLargestValueFile) {
        acq.Store().TellFromIntake("File size error", "Integrator Error");
        (void)sys::DeleteFile(path);
        return;
    }
    const std::optional<std::string> text = TakeResultFile(path, kLargestValueFile);
    if (!text)
        return;
    const std::vector<std::string> lines = LinesAfterRunLine(UpperCased(*text));
    if (lines.empty())
        return;
    const float value = std::max(GetNthNumber(lines[0], kValueField, kLargestResultValue, 0), 0.0f);
    const auto entry = static_cast<std::size_t>(channel + 7);
    gasValues[entry] = value;
    float& peak = acq.channelPeaks[static_cast<std::size_t>(channel - 3)];
    peak = std::max(peak, value);
    witsOut[entry] = value;
    SetCustomWitsChromatValues(acq, entry, std::span<const float>(&gasValues[entry], 1));
}

// Turns the chromatograph's report into the components C1 to NC5, logs them, and then either
// completes an analysis or only counts it. Site profile 55 has its own report layout and leaves
// for ReadCh6AnalyserResults.
void Wits::ReadAnalyserResults()
{
    Acquisition& acq = owner_;
    const std::optional<std::string> text = TakeResultFile(analyserResultPath, kLargestReport);
    if (!text)
        return;
    const std::string upper = UpperCased(*text);
    if (acq.installation.InstalledSiteProfile() == kCh6Profile) {
        ReadCh6AnalyserResults(upper);
        return;
    }
    // Entries 1 to 7 are cleared before the report is checked, so a report without RUN leaves
    // zeros and not the previous analysis. Entry 0, the total gas, belongs to ReadTotalGasResult
    // and is kept.
    std::fill(gasValues.begin() + 1, gasValues.begin() + 8, 0.0f);
    if (upper.find("RUN") == std::string::npos) {
        LogAnalyserLine("Invalid Data RUN not present ");
        return;
    }
    const bool sriProfile = acq.installation.InstalledSiteProfile() == kSriProfile;
    int linesToRead = 7;
    // Four gas values need five lines because C4 comes as IC4 and NC4; five or more need all
    // seven. Below four the count is the number of lines, and a negative count reads none.
    if (sriProfile)
        linesToRead = gasValueCount >= 5 ? 7 : gasValueCount == 4 ? 5 : std::max(gasValueCount, 0);
    const int field = gasPpm ? 5 : 3;
    const float scale = gasPpm ? kPpmScale : 1.0f;

    analysisText.clear();
    float sum = 0;
    bool gasSeen = false;
    int component = 1;
    const std::vector<std::string> lines = LinesAfterRunLine(upper);
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < linesToRead; ++i) {
        const std::string& line = lines[i];
        // A line with CHR or one longer than 100 characters ends the component list, and nothing
        // after it is read.
        if (line.find("CHR") != std::string::npos || line.size() > kLongestReportLine)
            break;
        const float value = GetNthNumber(line, field, kLargestResultValue, 0) * scale;
        component = NamedComponent(line, kReportNames, component);
        const auto k = static_cast<std::size_t>(component);
        // A TG line has index 0 and is not stored, so the report never replaces the hot wire's
        // total gas.
        if (k >= 1) {
            gasValues[k] = value;
            // The foot takes the latest analysis here, not a peak as for total gas.
            acq.currentFootGas[k] = value;
            sum += value;
            gasValues[k] = std::max(gasValues[k], 0.0f);
            gasSeen = gasSeen || value > 0;
        }
        analysisText += FormatText("%-10.0f ", double{gasValues[k]} * 100);
    }
    if (sriProfile) {
        const char* channels[] = {"SRI_CH3", "SRI_CH4", "SRI_CH5"};
        for (std::size_t c = 0; c < 3; ++c)
            if (gasValues[10 + c] > 0)
                analysisText += FormatText("%s =%-10.0f ", channels[c], double{gasValues[10 + c]});
    }
    LogAnalyserLine(analysisText);
    // A total of 120 over components adding up to 100 gives 1.2; the ratio is 0 when either side
    // is missing. The sum is the one before drift correction.
    totalToComponentsRatio = analyserValue > 0 && sum > 0 ? static_cast<float>(analyserValue) / sum : 0.0f;
    // Heavier gases without any C1 or C2 do not count as a gas show, so they cannot complete an
    // analysis.
    if (!(gasValues[1] > 0) && !(gasValues[2] > 0))
        gasSeen = false;
    StepHoldCount(acq);
    // Restarts the clock that ReadTotalGasResult uses to find the reading belonging to this
    // analysis.
    analysisStartMs = GasMonitorClockMs();
    // The correction comes after the ratio and the gas check, so neither is affected by it. A
    // value of 5 with a factor of 8 becomes 0, not -3.
    if (sriProfile && acq.installation.GasSystemInUse() == kDriftInstrument)
        for (std::size_t k = 1; k <= 7; ++k)
            if (driftFactors[k] > 0)
                gasValues[k] = std::max(gasValues[k] - driftFactors[k], 0.0f);
    // Read after StepHoldCount has run for this report; without a driller nothing is held.
    const int32_t holdCount = acq.driller ? acq.driller->holdCount : 0;
    if (gasSeen && holdCount < 1)
        CompleteWitsAnalysis();
    else
        ++analysisCount;
    // Lines are stored by name and not by position, so a short report can still fill a higher
    // entry. With three lines, entries 4 to 7 are zeroed before the values go out.
    if (sriProfile && linesToRead >= 1 && linesToRead <= 4) {
        const std::size_t firstCleared = linesToRead == 4 ? 6 : static_cast<std::size_t>(linesToRead) + 1;
        std::fill(gasValues.begin() + static_cast<std::ptrdiff_t>(firstCleared), gasValues.begin() + 8, 0.0f);
    }
    (void)ClearDeadC1Noise(gasValues, outgoing_items::LagDepth(acq), "the SRI", acq.notices);
    SendAnalysisOut(7);
    ShowGasReadout();
}

// last is the highest index sent, not a count: 7 sends eight values, from total gas to NC5, and 8
// adds the CH6 value. Callers finish all corrections of gasValues first.
void Wits::SendAnalysisOut(int last)
{
    const auto count = static_cast<std::size_t>(last) + 1;
    std::copy_n(gasValues.begin(), count, witsOut.begin());
    SetCustomWitsChromatValues(owner_, 0, std::span<const float>(gasValues.data(), count));
}

// Handles the report that carries CH6 among the components. Values are first stored at their
// kCh6ReportNames index and then rearranged, so that entries 1 to 7 mean C1 to NC5 as elsewhere
// and entry 8 holds CH6.
void Wits::ReadCh6AnalyserResults(const std::string& upperText)
{
    Acquisition& acq = owner_;
    std::fill(gasValues.begin() + 1, gasValues.begin() + 9, 0.0f);
    if (upperText.find("RUN") == std::string::npos) {
        LogAnalyserLine("Invalid Data RUN not present ");
        return;
    }
    const int field = gasPpm ? 5 : 3;
    const float scale = gasPpm ? kPpmScale : 1.0f;
    const float shown = gasPpm ? 100.0f : 1.0f;
    constexpr int kCh6Lines = 8;

    analysisText.clear();
    bool gasSeen = false;
    int component = 1;
    const std::vector<std::string> lines = LinesAfterRunLine(upperText);
    for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < kCh6Lines; ++i) {
        const std::string& line = lines[i];
        if (line.find("CHR") != std::string::npos || line.size() > kLongestReportLine)
            break;
        const float value = GetNthNumber(line, field, kLargestResultValue, 0) * scale;
        component = NamedComponent(line, kCh6ReportNames, component);
        const auto k = static_cast<std::size_t>(component);
        // Unlike the other report, a TG line here does replace gasValues[0].
        gasValues[k] = std::max(value, 0.0f);
        // CH6 is left out of the foot's gas and does not count as a gas show. For the rest the
        // foot entry skips its place: C3 stays 3, IC4 goes from 5 to 4 and NC5 from 8 to 7.
        if (k >= 1 && component != kCh6Index) {
            const std::size_t footEntry = component < kCh6Index ? k : k - 1;
            acq.currentFootGas[footEntry] = value;
            gasSeen = gasSeen || value > 0;
        }
        analysisText += FormatText("%s =%-10.0f ", k == 0 ? "HW" : kCh6ReportNames[k],
                                   double{value} * shown);
    }
    // Must be saved before the copy below, which overwrites entry 4 with IC4.
    const float ch6 = gasValues[kCh6Index];
    std::copy(gasValues.begin() + 5, gasValues.begin() + 9, gasValues.begin() + 4);
    gasValues[8] = ch6 * 100;
    // Without C1 the other components are dropped and no analysis is completed; CH6 in entry 8
    // stays.
    if (!(gasValues[1] > 0)) {
        std::fill(gasValues.begin() + 2, gasValues.begin() + 8, 0.0f);
        gasSeen = false;
    }
    StepHoldCount(acq);
    analysisStartMs = GasMonitorClockMs();
    LogAnalyserLine(analysisText);
    const int32_t holdCount = acq.driller ? acq.driller->holdCount : 0;
    if (gasSeen && holdCount < 1)
        CompleteWitsAnalysis();
    else
        ++analysisCount;
    SendAnalysisOut(8);

    const auto g = [this](int k) { return Whole(gasValues[static_cast<std::size_t>(k)]); };
    const auto f = [this](int k) { return double{analysisFractions[static_cast<std::size_t>(k)]}; };
    gasLines[0] = FormatText("%-5d% -5d   %-5d%  -5d   %-4d  %-4d  %-4d  %-4d  %-d", g(0), g(1),
                             g(2), g(3), g(4), g(5), g(6), g(7), analysisCount);
    gasLines[1] = ratioMode != 1 ? std::string("RATIOS OFF")
                                 : FormatText("%-d  %-.2f   %-.2f  %-.2f   %.2f   %.2f  %.2f  %.2f ",
                                              Whole(analysisTotal), f(1), f(2), f(3), f(4), f(5),
                                              f(6), f(7));
    if (gasWindow)
        gasWindow->SetTexts(gasLines[0], gasLines[1], std::nullopt, std::nullopt);
}

// Builds the readout lines from the latest values and keeps them in gasLines even when no gas
// window is open. The second line is chosen in steps, and a later step replaces an earlier one, so
// their order decides what is shown.
void Wits::ShowGasReadout()
{
    Acquisition& acq = owner_;
    const auto g = [this](int k) { return Whole(gasValues[static_cast<std::size_t>(k)]); };
    const auto f = [this](int k) { return double{analysisFractions[static_cast<std::size_t>(k)]}; };
    std::string line1 = FormatText("%-5d% -5d   %-5d%  -5d   %-4d  %-4d  %-4d  %-4d  %-d  ", g(0),
                                   g(1), g(2), g(3), g(4), g(5), g(6), g(7), analysisCount);
    std::optional<std::string> line2;
    if (acq.installation.InstalledSiteProfile() == kSriProfile) {
        line2 = FormatText("%-d  %-.2f   %-.2f  %-.2f   %.2f   %.2f  %.2f  %.2f %.2f",
                           Whole(analysisTotal), f(1), f(2), f(3), f(4), f(5), f(6), f(7),
                           double{totalToComponentsRatio});
        // With the CO2 switch on, item 0142 takes the last place of the line, where the analysis
        // count otherwise stands.
        if (acq.frame.LayoutSwitchOn(LogPainter::kSwitchCo2))
            line1 = FormatText("%-5d% -5d   %-5d%  -5d   %-4d  %-4d  %-4d  %-4d  %-4d  ", g(0),
                               g(1), g(2), g(3), g(4), g(5), g(6), g(7), Whole(item0142Value * 100));
    } else if (ratioMode == 1) {
        line2 = FormatText("%-d  %-.2f   %-.2f  %-.2f   %.2f   %.2f  %.2f  %.2f ",
                           Whole(analysisTotal), f(1), f(2), f(3), f(4), f(5), f(6), f(7));
    }
    // Both counters are one past the index they refer to: with 12 held and 3 replayed, the line
    // shows reading 11, 12, 3 and reading 2. The check for a held reading keeps the index from
    // going below zero.
    if (acq.installation.InstalledSiteProfile() == kCh6Profile && surfaceLagHeld > 0) {
        const int lastHeld = Whole(surfaceLagReadings[static_cast<std::size_t>(surfaceLagHeld - 1)]);
        if (surfaceLagReplayed == 0)
            line2 = FormatText("%d %d  %s", lastHeld, surfaceLagHeld, "Surface lag active");
        else
            line2 = FormatText("%d %d %d %d  %s", lastHeld, surfaceLagHeld, surfaceLagReplayed,
                               Whole(surfaceLagReadings[static_cast<std::size_t>(surfaceLagReplayed - 1)]),
                               "Surface lag active");
    }
    // Comes last, so it also replaces the surface lag text when ratios are off.
    if (ratioMode != 1)
        line2 = "RATIOS OFF";
    std::optional<std::string> line3;
    if (acq.extraChannels)
        line3 = FormatText("CH3 %.1f CH4 %.1f CH5 %.1f ", double{gasValues[10]},
                           double{gasValues[11]}, double{gasValues[12]});
    gasLines[0] = line1;
    if (line2)
        gasLines[1] = *line2;
    if (!gasWindow)
        return;
    // Without ratios no two feet share a ratio: the same-ratio watch starts again.
    if (ratioMode != 1)
        acq.sameRatioFootCount = 0;
    gasWindow->SetTexts(line1, line2 ? std::optional<std::string_view>(*line2) : std::nullopt,
                        line3 ? std::optional<std::string_view>(*line3) : std::nullopt, std::nullopt);
}

// Puts the total gas and the lag depth before the text and the local time after it, then appends
// the line to the well's "-sri.txt" file. The year is written as its offset from 2000.
void Wits::LogAnalyserLine(std::string_view text)
{
    Acquisition& acq = owner_;
    const sys::SystemTime now = sys::LocalTime();
    std::string line =
        FormatText("TGA =%d  @ %d ", Whole(gasValues[0]), outgoing_items::LagDepth(acq));
    line += text;
    line += FormatText(" @%d-%02d-%02d_%02d:%02d:%02d", now.month, now.day, now.year - 2000,
                       now.hour, now.minute, now.second);
    line += "\n\r";
    // A log line that cannot be written costs the log a line, never the reading.
    (void)sys::AppendToFile(acq.Store().dataFolder + acq.Store().wellBaseName + "-sri.txt", line);
}
