// What the e-log import takes from each data line: the channel ranges, the percent porosities,
// the crossplot porosity, the interval check and the walk over the data lines.
#include <algorithm>
#include <array>
#include <optional>

#include "common/TextFieldParsers.h"
#include "las/elog/ElogImport.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Destination k of the e-log list writes float k of the record; the crossplot porosity (4), the
// spare (9) and the caliper (14) write nothing.
struct ElogChannel {
    // Serves both as the index of the float in the record and as the slot in the column map.
    int value;
    float lowest;
    // The upper bound depends on the kind of write: a photoelectric value of 120 is stored by an
    // update but becomes 0 in a new file.
    float highestNew;
    float highestUpdate;
};

constexpr std::array kElogChannels = {
    ElogChannel{curve_value::kGamma, 0, 2000, 1500},
    ElogChannel{curve_value::kDensityPorosity, -5, 50, 50},
    ElogChannel{curve_value::kNeutronPorosity, -5, 50, 50},
    ElogChannel{curve_value::kSonic, 0, 150, 150},
    ElogChannel{6, -500, 500, 500},
    ElogChannel{curve_value::kPhotoElectric, 0, 50, 200},
    ElogChannel{curve_value::kRes10, 0, 10000, 10000},
    ElogChannel{curve_value::kRes30, 0, 10000, 10000},
    ElogChannel{curve_value::kRes60, 0, 10000, 10000},
    ElogChannel{curve_value::kRes90, 0, 10000, 10000},
    ElogChannel{curve_value::kRes120, 0, 10000, 10000},
};

// A porosity is in percent when more values than this lie above 1.0.
constexpr int kPercentValueCount = 10;

// Columns count from 1, so 0 means the channel is not mapped; a map too short to hold the slot
// gives the same answer.
int32_t MappedColumn(std::span<const int32_t> columnMap, int value)
{
    const auto slot = static_cast<std::size_t>(value);
    return slot < columnMap.size() ? columnMap[slot] : 0;
}

void ScaleIfPercent(std::span<CURVERECORD> records, std::size_t value)
{
    const auto above = std::count_if(records.begin(), records.end(), [value](const CURVERECORD& r) {
        return r.values[value] > 1.0f;
    });
    // Ten values above 1.0 are still taken as stray readings among fractions; the eleventh makes
    // the whole curve percent.
    if (above <= kPercentValueCount)
        return;
    // Every value is scaled, not just those above 1.0: 25 becomes 0.25 and 0.8 becomes 0.008. A
    // second pass over the same records could shrink them again, so callers pass only freshly
    // imported ones.
    for (CURVERECORD& record : records)
        record.values[value] *= 0.01f;
}

} // namespace

// Both imports size their record arrays from these depths, so this check has to come before them.
// A start of 0 is accepted but a stop of 0 is not, and only the first failing check is reported. A
// step of 0 passes when irregularRowsRead is set.
bool RefuseLasInterval(const LASHEADER& header, bool irregularRowsRead)
{
    std::string refusal;
    if (header.startDepth < 0 || header.startDepth > kDeepestCurveFileFeet)
        refusal = LasDepthOutOfRange("Start", FormatText("%d", header.startDepth));
    else if (header.stopDepth <= 0 || header.stopDepth > kDeepestCurveFileFeet)
        refusal = LasDepthOutOfRange("Stop", FormatText("%d", header.stopDepth));
    else if (header.depthStep == 0 && !irregularRowsRead)
        refusal = FormatText("Step Value (%.1f ) is out of range",
                             static_cast<double>(header.depthStep));
    else
        return false;
    ui::MessageBox(refusal + std::string(kRemakeLasFile), "Import Error");
    return true;
}

// Channels without a mapped column are left untouched, which is how an update keeps their stored
// values. The answer counts the mapped fields that could not be stored as read.
int32_t FillCurveChannels(CURVERECORD& record, std::span<const std::string_view> fields,
                          std::span<const int32_t> columnMap, CurveFileWrite kind)
{
    int32_t outOfRange = 0;
    for (const ElogChannel& channel : kElogChannels) {
        const int32_t column = MappedColumn(columnMap, channel.value);
        if (column <= 0)
            continue;
        const float highest =
            kind == CurveFileWrite::NewFile ? channel.highestNew : channel.highestUpdate;
        const auto index = static_cast<std::size_t>(column) - 1;
        // A line with fewer fields than the mapped column gives an empty field instead of a read
        // past the end.
        const std::string_view field = index < fields.size() ? fields[index] : std::string_view();
        const std::optional<double> number = ColumnFieldNumber(field);
        // Comparing the bounded value with the parsed one tells a real 0 from a refused value: a
        // gamma of 0 is not counted, while 2500 is stored as 0 and counted.
        const double value = BoundedFieldValue(number, highest, channel.lowest);
        // The bounds give 0 for a value out of range, the NULL among them.
        if (!number || value != *number)
            ++outOfRange;
        record.values[static_cast<std::size_t>(channel.value)] = static_cast<float>(value);
    }
    return outOfRange;
}

void ScalePercentPorosities(std::span<CURVERECORD> records, std::span<const int32_t> columnMap)
{
    // An unmapped porosity was not read from this LAS file, so its values are not judged again.
    for (const int value : {curve_value::kDensityPorosity, curve_value::kNeutronPorosity})
        if (MappedColumn(columnMap, value) > 0)
            ScaleIfPercent(records, static_cast<std::size_t>(value));
}

void SetCrossplotPorosities(std::span<CURVERECORD> records)
{
    for (CURVERECORD& record : records) {
        const float density = record.values[curve_value::kDensityPorosity];
        const float neutron = record.values[curve_value::kNeutronPorosity];
        record.values[curve_value::kCrossplotPorosity] = density + (neutron - density) * 0.5f;
    }
}

// The walk and both imports compare depths through this one conversion, so they agree on which
// foot a line belongs to.
int32_t WholeFeet(float depth) { return Whole(depth); }

// After a record at 100, another line at 100 is passed over and one at 101 is taken. A line at or
// below deepest is not passed over even when it repeats a foot, so it can end the walk.
bool PassesOverLine(float depth, float previousDepth, int32_t deepest)
{
    if (depth == 0)
        return true;
    return depth > 0 && WholeFeet(depth) < deepest && WholeFeet(depth) <= WholeFeet(previousDepth);
}

// The lines are views, so the text they point into must outlive the cursor.
DataLineCursor::DataLineCursor(std::vector<std::string_view> lines, int depthColumn,
                               int32_t deepest)
    : lines_(std::move(lines)), depthColumn_(depthColumn), deepest_(deepest)
{
}

float DataLineCursor::Depth() const { return ColumnDepth(depthColumn_); }

float DataLineCursor::ColumnDepth(int column) const
{
    // Past the last line the depth reads 0, which PassesOverLine treats as a line to skip.
    if (!AtLine())
        return 0;
    return static_cast<float>(ParseColumnValue(Line(), column, deepest_, 0));
}

// The lines point into text, or into reversed when the file was listed deepest first, so the
// caller must keep both alive and unchanged while it uses them.
std::optional<std::vector<std::string_view>> ShallowestFirstLines(std::string_view text,
                                                                  bool deepestFirst,
                                                                  std::string& reversed)
{
    if (deepestFirst) {
        if (ReverseLasDataLines(text, reversed) != 1)
            return std::nullopt;
        return LasLines(reversed);
    }
    return LasDataSection(text);
}

// The cursor must be at a line, as this is not checked here. The span shows a buffer that the next
// call refills, so use it before asking again.
std::span<const std::string_view> DataLineCursor::Fields()
{
    SplitColumnFields(Line(), fields_);
    return fields_;
}
