// The chromatograph's result and export files: the SRI integrator's result file and the
// baseline integrator's daily export file, each read once and removed so that the next file
// means a new analysis, and the chromatograph and baseline logs.
#include "gasmon/AutoGas.h"

#include <algorithm>
#include <optional>

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "gasmon/CustomWitsServices.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/analysis/HoldCountStep.h"
#include "gasmon/feeds/ResultNumbers.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// Turns a waiting integrator file into component readings and runs an analysis on them.
// ReadResultFile picks one of three readers from the monitor's flags. Each reader takes the text
// through TakeSizedFile, removes the file before parsing it, fills components 1 to 7 and only then
// calls CompleteAnalysis, followed by the log line and StepHoldCount. A file that proves unusable
// is therefore gone too, and the reader returns 0 without completing an analysis. The readers
// share integratorFile, which MakeExportFileName moves on to the current day.
constexpr std::size_t kLargestSriFile = 1024;
constexpr std::size_t kLargestExportFile = 200;
constexpr int kSriValueField = 5;
constexpr std::size_t kChmFallbackColumn = 69;
constexpr int kBaselineChmProfile = 88;
constexpr char kDefaultExportName[] = "ZEDUDOZADIRORI_";
constexpr std::array<const char*, 8> kSriComponentNames{"", "C1", "C2", "C3", "IC4", "NC4",
                                                        "IC5", "NC5"};

// The whole text of a waiting file of 1 to `largest` bytes; a file of another size is deleted
// unread, so a damaged or half-written one never blocks the next.
std::optional<std::string> TakeSizedFile(const std::string& path, std::size_t largest)
{
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size)
        return std::nullopt;
    // Both limits are inclusive: with a limit of 200, a file of 200 bytes is read and one of 201
    // bytes is deleted.
    if (*size < 1 || *size > largest) {
        (void)sys::DeleteFile(path);
        return std::nullopt;
    }
    // The file is still on disk after this. The caller must move or delete it, or the next call
    // would take the same results as a new analysis.
    return sys::ReadWholeFile(path);
}

// The result is a view into the caller's text, so that text must outlive it. Without an end
// character the whole text is the line; text that starts with one gives an empty line.
std::string_view FirstLine(std::string_view text, std::string_view ends)
{
    return text.substr(0, text.find_first_of(ends));
}

int32_t MonitorLagDepth(const AutoGas& monitor)
{
    return monitor.acq.driller ? monitor.acq.driller->lagDepth : monitor.sample.lagDepth;
}

} // namespace

void AutoGas::ReadResultFile()
{
    // The baseline export takes precedence: with both flags set, the SRI file is not read.
    if (baselineExport) {
        GASMONCFG record;
        // A configuration record that cannot be read counts as not ppm, so profile 88 then still
        // gets the CHM reader.
        const bool ppm = acq.ReadGasMonCfg(record) == 1 && record.witsGasPpm != 0;
        if (SiteProfile() == kBaselineChmProfile && !ppm)
            ReadBaselineChmExport();
        else
            ReadBaselineExport();
        return;
    }
    if (sriIntegrator)
        ReadSriResults();
}

int AutoGas::ReadSriResults()
{
    const std::optional<std::string> text = TakeSizedFile(integratorFile, kLargestSriFile);
    if (!text)
        return 0;
    (void)sys::DeleteFile(integratorFile);
    // Slot 0 is not a component of the file and keeps its value. The others are cleared first, so
    // a component the file does not list reads 0 instead of its previous result.
    std::fill(components.begin() + 1, components.end(), 0.0f);
    sample.sampleTotalOrNc5 = 0;

    const std::string upper = UpperCased(*text);
    if (upper.find("RUN") == std::string::npos)
        return 0;
    std::string summary;
    for (const std::string& line : LinesAfterRunLine(upper)) {
        // The name may stand anywhere in the line, and the first match in table order wins. Lines
        // that name no component are skipped; if two lines name the same one, the later value
        // stays.
        const auto named = std::find_if(kSriComponentNames.begin() + 1, kSriComponentNames.end(),
                                        [&](const char* name) { return line.find(name) != std::string::npos; });
        if (named == kSriComponentNames.end())
            continue;
        const auto k = static_cast<std::size_t>(named - kSriComponentNames.begin());
        // The fifth field is in hundredths: "1 C1 2.31 X 250" gives 250 * 0.01 = 2.5. A missing,
        // negative or too large field gives 0.
        const float value =
            std::max(GetNthNumber(line, kSriValueField, kLargestResultValue, 0) * 0.01f, 0.0f);
        components[k] = value;
        if (k == 7)
            sample.sampleTotalOrNc5 = value;
        summary += FormatText("%s =%-6.0f  ", *named, double{value});
    }

    // Written as a negated test so that a NaN attenuator also becomes 1, as zero and negative ones
    // do.
    if (!(sample.chromAttenuator > 0))
        sample.chromAttenuator = 1.0f;
    if (components[1] == 0) {
        std::fill(components.begin() + 2, components.begin() + 7, 0.0f);
        sample.sampleTotalOrNc5 = 0;
    }
    CompleteAnalysis();

    // The outgoing set is a copy, so putting the hot wire value in slot 0 leaves the monitor's own
    // components alone. It is made after CompleteAnalysis and so carries any change made there.
    std::array<float, 8> values = components;
    values[0] = hotWire;
    if (Wits* link = acq.witsLink.get())
        std::copy(values.begin(), values.end(), link->witsOut.begin());
    if (acq.customWits)
        SetCustomWitsOutValues(acq, values, largestCo2);

    summary += FormatText("@ %d ", MonitorLagDepth(*this));
    LogChromLine(summary, true);
    StepHoldCount(acq);
    cycleStartMs = GasMonitorClockMs();
    analysisDone = false;
    return 1;
}

int AutoGas::ReadBaselineExport()
{
    const std::optional<std::string> text = TakeSizedFile(integratorFile, kLargestExportFile);
    if (!text)
        return 0;
    const std::string backup =
        DataSubfolder(acq.Store().dataFolder, kBackupFolderName) + sys::NameOf(integratorFile);
    // When the backup move fails the file is deleted instead, since leaving it in place would have
    // it read again.
    if (!sys::MoveFile(integratorFile, backup, true))
        (void)sys::DeleteFile(integratorFile);

    const std::string_view line = FirstLine(*text, "\r\n");
    if (line.empty())
        return 0;
    std::fill(components.begin() + 1, components.end(), 0.0f);
    // A leading comma keeps its place as an empty first field: ",250,100" gives components 0, 2.5
    // and 1. Later runs of separators count as one, so "250,,100" gives 2.5 and 1.
    for (int i = 1; i <= 7; ++i)
        components[static_cast<std::size_t>(i)] =
            std::max(GetNthValue(line, i, kLargestResultValue, 0) * 0.01f, 0.0f);
    sample.sampleTotalOrNc5 = components[7];

    CompleteAnalysis();
    LogBaselineLine(*text);
    ++resultFilesRead;
    StepHoldCount(acq);
    cycleStartMs = GasMonitorClockMs();
    return 1;
}

int AutoGas::ReadBaselineChmExport()
{
    const std::optional<std::string> text = TakeSizedFile(integratorFile, kLargestExportFile);
    if (!text)
        return 0;
    (void)sys::DeleteFile(integratorFile);
    const std::string line = UpperCased(FirstLine(*text, "\n"));
    if (line.empty())
        return 0;

    const std::size_t chm = line.find("CHM");
    // The values start at the first digit after "CHM". Without that tag the search starts at
    // column 69, or at the line's start when the line is no longer than that. With no digit to be
    // found the rest is empty and all seven components become 0.
    std::size_t at = chm != std::string::npos ? chm + 3
                                              : (line.size() > kChmFallbackColumn ? kChmFallbackColumn : 0);
    at = line.find_first_not_of(' ', at);
    at = at == std::string::npos ? line.size() : line.find_first_of("0123456789", at);
    const std::string_view rest =
        at == std::string::npos ? std::string_view{} : std::string_view(line).substr(at);

    std::fill(components.begin() + 1, components.end(), 0.0f);
    std::size_t fieldStart = 0;
    // Each value ends at a percent sign. "12500%  3400%" gives 1.25 and 0.34, and the remaining
    // components stay 0. The bound on fieldStart stops the loop once it has passed the end, where
    // substr would throw.
    for (std::size_t i = 1; i <= 7 && fieldStart <= rest.size(); ++i) {
        const std::size_t percent = rest.find('%', fieldStart);
        const std::size_t fieldEnd = percent == std::string_view::npos ? rest.size() : percent;
        components[i] = std::max(GetDigitsValue(rest.substr(fieldStart, fieldEnd - fieldStart)), 0.0f);
        fieldStart = fieldEnd + 1;
    }
    sample.sampleTotalOrNc5 = components[7];

    CompleteAnalysis();
    LogBaselineLine(*text);
    StepHoldCount(acq);
    return 1;
}

void AutoGas::MakeExportFileName()
{
    const sys::SystemTime today = sys::LocalTime();
    const std::string date = FormatText("_%d%02d%02d", today.year, today.month, today.day);
    // The default name ends in an underscore and the date begins with one; the cut at the first
    // underscore below leaves just one of them.
    if (integratorFile.empty())
        integratorFile = acq.Store().dataFolder + kDefaultExportName + date + ".txt";
    const std::string name = sys::NameOf(integratorFile);
    integratorFile = sys::FolderOf(integratorFile) + name.substr(0, name.find('_')) + date + ".txt";
    exportCheckDay = today.day;

    GASMONCFG record;
    // The new name already applies in memory. The stored record is rewritten only if it could be
    // read, so a failed read never overwrites it with defaults.
    if (acq.ReadGasMonCfg(record) != 1)
        return;
    SetFixedText(record.integratorFile, integratorFile);
    acq.WriteGasMonCfg(record);
}

void AutoGas::LogChromLine(std::string_view text, bool sri)
{
    const sys::SystemTime now = sys::LocalTime();
    std::string line(text);
    line += FormatText(" @%d-%02d-%02d %02d:%02d:%02d", now.month, now.day, now.year - 2000,
                       now.hour, now.minute, now.second);
    line += "\n\r";
    const std::string path =
        acq.Store().dataFolder + acq.Store().wellBaseName + (sri ? "-sri.txt" : "-chr.txt");
    // A log line that cannot be written costs the log a line, never the analysis.
    (void)sys::AppendToFile(path, line);
}

void AutoGas::LogBaselineLine(std::string_view text)
{
    // The text goes in with its own line ends, so after a file that ends in a line break the SHW
    // part starts a new line.
    std::string line(text);
    line += FormatText("SHW=%d at %d %d ", Whole(sampleHotWire), MonitorLagDepth(*this),
                       acq.Store().currentDepth);
    line += "\n\r";
    (void)sys::AppendToFile(acq.Store().dataFolder + acq.Store().wellBaseName + "-BL.txt", line);
}
