// The drilling-rate import from a text file of depth and rate columns.
#include "las/LasHost.h"

#include <QWidget>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "common/TypedNumbers.h"
#include "common/WindowSurface.h"
#include "las/LasFrame.h"
#include "las/text/TextLines.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr const char* kRopImportInfo =
    "Importing ROP From a text file\nrequires depth in 1 ft increments in first column\nand ROP "
    "in FPH in the second coulmn. All other data\nis ignored. If ROP is in min/ft, you must "
    "insert as\nthe first line MPF indicating Min Per Ft";
constexpr int32_t kRopImportMargin = 50;     // imports start this far below the file start
constexpr int32_t kLongestRopImport = 30000; // feet in one run
constexpr std::size_t kRopLeadingLines = 9;  // the heading and the first data line lie here
constexpr float kRopDepthBound = 30000;
constexpr float kRopRateBound = 5000;

struct RopLine {
    int32_t depth;
    float rate;
};

// What the leading lines of the file tell: the first data line, its depth, the deepest depth
// of the run of rising depths that follows it, and the unit.
struct RopFileStart {
    std::size_t firstDataLine = 0;
    int32_t firstDepth = 0;
    int32_t deepestOffered = 0;
    bool minutesPerFoot = false;
};

bool NamesMinutesPerFoot(std::string_view line)
{
    for (const std::string_view marker : {"MPF", "mpf", "MIN", "min"})
        if (line.find(marker) != std::string_view::npos)
            return true;
    return false;
}

RopFileStart ReadRopFileStart(const std::vector<std::string_view>& text,
                              const std::vector<RopLine>& lines, int32_t startDepth,
                              int32_t currentDepth)
{
    RopFileStart start;
    const std::size_t leading = std::min(lines.size(), kRopLeadingLines);
    std::size_t first = 0;
    while (first < leading && lines[first].depth <= startDepth)
        ++first;
    if (first == leading)
        return start; // no data line: no first depth
    start.firstDataLine = first;
    start.firstDepth = lines[first].depth;
    for (std::size_t k = 0; k <= first; ++k)
        start.minutesPerFoot = start.minutesPerFoot || NamesMinutesPerFoot(text[k]);
    int32_t previous = 10;
    for (std::size_t k = first; k < lines.size(); ++k) {
        const int32_t depth = lines[k].depth;
        if (depth <= previous || depth > currentDepth)
            break;
        start.deepestOffered = previous = depth;
    }
    return start;
}

// Minutes per foot as the record stores them; nothing for a rate that gives no time per foot.
std::optional<float> RopMinutesPerFoot(float rate, bool minutesPerFoot)
{
    if (!(rate > 0))
        return std::nullopt;
    return minutesPerFoot ? rate : 60.0f / rate;
}

} // namespace

int LasHost::ImportRopFromText(const std::string& path)
{
    WellStore& well = Store();
    if (ui::MessageBox(kRopImportInfo, "IMPORT INFO", ui::MB_OKCANCEL) == ui::IDCANCEL)
        return 0;
    const std::optional<std::string> text = sys::ReadWholeFile(path);
    if (!text)
        return 0;
    const std::vector<std::string_view> textLines = NonEmptyTextLines(*text);
    std::vector<RopLine> lines;
    lines.reserve(textLines.size());
    for (const std::string_view line : textLines)
        lines.push_back({StoredWholeOr(ReadColumnValue(line, 0, kRopDepthBound, 0), 0),
                         ReadColumnValue(line, 1, kRopRateBound, 0)});

    const RopFileStart start = ReadRopFileStart(textLines, lines, well.startDepth, well.currentDepth);
    if (start.firstDepth == 0 || start.firstDepth > well.currentDepth) {
        ui::MessageBox("Values Out Of Range", "Import ROP");
        return 0;
    }

    const int32_t lowest = well.startDepth + kRopImportMargin;
    std::string fromText = FormatText("%d", std::max(start.firstDepth, lowest));
    std::string toText = FormatText("%d", start.deepestOffered);
    int32_t noLas3 = -1;
    int32_t noTab = 0;
    int32_t noPpm = -1;
    WindowSurface* surface = Frame().Surface();
    RangeDlg interval(DialogParent(surface), well, Frame().GasSystem(), fromText, toText, "From", "",
                      "To", "Import ROP Rrom Text File", lowest, well.currentDepth, &noLas3, &noTab,
                      &noPpm);
    if (interval.Execute() != ui::IDOK) {
        if (surface)
            surface->Widget().setFocus();
        return 0;
    }
    const int32_t from = std::max(TypedInteger(fromText), lowest);
    int32_t to = TypedInteger(toText);
    if (int64_t{to} > int64_t{from} + kLongestRopImport) {
        to = from + kLongestRopImport;
        if (ui::MessageBox(FormatText("Max Import=%d Ft Importing %d Ft", kLongestRopImport,
                                      kLongestRopImport),
                           "Importing Max Interval Allowed", ui::MB_OKCANCEL) == ui::IDCANCEL)
            return 0;
    }
    if (ui::MessageBox(FormatText("Import From %d Ft To %d Ft As %s\nClick OK to Continue, or "
                                  "Cancel to return unchanged.",
                                  from, to, start.minutesPerFoot ? "MPF" : "FPH"),
                       "IMPORT INFO", ui::MB_OKCANCEL) == ui::IDCANCEL)
        return 0;

    // Each rate goes to the foot its own line names, where drilling mode keeps that foot: an
    // even foot in its record's +8, an odd one in the +4 of the record below. A foot the file
    // leaves out, or one outside the interval or below the log, keeps its rate.
    const int32_t lastFoot = std::min(to, well.currentDepth);
    std::map<int32_t, float> rateAtFoot;
    for (std::size_t k = start.firstDataLine; k < lines.size(); ++k)
        if (lines[k].depth >= from && lines[k].depth <= lastFoot)
            rateAtFoot.emplace(lines[k].depth, lines[k].rate);
    const auto rateOf = [&](int32_t foot) -> std::optional<float> {
        const auto found = rateAtFoot.find(foot);
        if (found == rateAtFoot.end())
            return std::nullopt;
        return RopMinutesPerFoot(found->second, start.minutesPerFoot);
    };

    // From the record of From to the one that holds the last foot.
    const int32_t firstIndex = (from - well.startDepth) / well.depthStep;
    const int32_t lastIndex = (lastFoot - well.startDepth + well.depthStep - 1) / well.depthStep;
    const int32_t count = lastFoot < from ? 0 : lastIndex - firstIndex + 1;
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 10);
    const int read = count > 0 ? well.ReadDepthRecords(records, well.dvwPath, firstIndex, count) : 0;
    std::optional<int32_t> firstImported;
    int32_t lastImported = 0;
    for (int j = 0; j < read; ++j) {
        RECORD& record = records[static_cast<std::size_t>(j)];
        if (record.depth == 0)
            break;
        const std::optional<float> odd = rateOf(record.depth - 1);
        const std::optional<float> own = rateOf(record.depth);
        if (odd)
            record.drillRateShallowFoot = *odd;
        if (own)
            record.drillRateDeepFoot = *own;
        if (odd || own) {
            record.drillRateTwoFoot = (record.drillRateDeepFoot + record.drillRateShallowFoot) * 0.5f;
            firstImported = firstImported.value_or(odd ? record.depth - 1 : record.depth);
            lastImported = own ? record.depth : record.depth - 1;
        }
        if (record.depth >= well.currentDepth)
            break;
    }
    if (!firstImported) {
        ui::MessageBox("No ROP found in the interval", "IMPORT ROP FROM TEXT FILE");
        return 0;
    }
    if (well.WriteDepthRecords(records, well.dvwPath, firstIndex, read) < read)
        return 0;
    Redraws().Redraw(true);
    ui::MessageBox(FormatText("Imported ROP from %d to %d", *firstImported, lastImported),
                   "IMPORT ROP FROM TEXT FILE");
    return 1;
}
