// The standard LAS 2.0 file of an interval: its names gathered from the custom track layout,
// the colour table and the header, its records read, its sections and rows written.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "las/LasCurveSources.h"
#include "las/LasHost.h"
#include "las/LasLogFacts.h"
#include "las/export/LasExportRows.h"
#include "las/export/LasFileSink.h"
#include "las/export/StandardLas.h"
#include "paint/layout/COLORITEM.h"
#include "platform/sys/FileWrite.h"
#include "services/LoggingCompany.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// Custom track curve ids of custom data 1 to 5.
constexpr uint16_t kCustomDataCurveIds[5] = {21, 22, 51, 52, 53};
// Only the first ten curves of a track can name a custom data column.
constexpr int kNamingCurveSlots = 10;
// The written text goes to the file in pieces of about this size.
constexpr std::size_t kLasWriteChunk = las_export::LasFileSink::kChunk;
// Zeroed records after the last one read: the TVD slope search stops on them.
constexpr std::size_t kSpareLasRecords = 10;

std::array<std::string, 5> CustomDataNames(const CUSTCHARTCFGEX& layout)
{
    std::array<std::string, 5> names;
    for (const CUSTOMTRACKENTRY& track : layout.track) {
        if (track.wd == 0 || track.blks == 0)
            continue;
        for (int slot = 0; slot < kNamingCurveSlots; ++slot) {
            const uint16_t id = track.Id[slot];
            for (std::size_t k = 0; k < names.size(); ++k)
                if (id == kCustomDataCurveIds[k])
                    names[k] = std::string(FixedText(track.label[slot]));
        }
    }
    return names;
}

std::array<std::string, 6> CustomLithologyCodes(std::array<std::string, 6> labels)
{
    for (int custom = 0; custom < colour_item::kCustomLithologyCount; ++custom) {
        std::string& code = labels[static_cast<std::size_t>(custom)];
        // The table's stand-in for a lithology without a code names no curve.
        if (code == colour_item::DefaultCustomLithologyLabel(custom))
            code.clear();
    }
    return labels;
}

} // namespace

std::optional<las_export::LasRowSpan> LasHost::WriteStandardLas(sys::AtomicWriter& file,
                                                                int32_t fromDepth,
                                                                int32_t toDepth, bool ppm,
                                                                const WELLHEADER& header)
{
    WellStore& w = Store();
    // The export holds a custom-track state for the layout's names and the motor speed.
    CurveSources().HoldCustomTrackState();
    CUSTCHARTCFGEX layout{};
    (void)CurveSources().ReadCustomLayout(layout);

    las_export::LasCurveChoices choices;
    choices.prefixedNames = w.prefixedNamesPreset;
    choices.gammaName = w.gammaNamePreset;
    choices.ppm = ppm;
    choices.percentUnit = w.wellSettings.chromatographPercent == 1;
    choices.hardnessLabel = w.wellSettings.hardnessLabel != 0;
    choices.siteProfile = Mode().InstalledSiteProfile();
    choices.customLithologyCodes = CustomLithologyCodes(LogFacts().CustomLithologyLabels());
    choices.customDataNames = CustomDataNames(layout);

    // Rows belong to their own feet: an odd From starts with the foot above it, the first of
    // its record.
    const int32_t firstIndex = std::max(0, (fromDepth - w.startDepth) / 2);
    const int32_t firstDepth = w.startDepth + 2 * firstIndex;
    const int32_t count = (toDepth - firstDepth) / 2 + 1;
    // One record more than the interval, for the TVD slope below its last station. The rows
    // are written from las's own copy, which the ECD column searches meanwhile.
    lasExportRecords.assign(static_cast<std::size_t>(count) + 1 + kSpareLasRecords, RECORD{});
    const std::span<const RECORD> records = lasExportRecords;
    const int32_t read =
        std::max(0, w.ReadDepthRecords(lasExportRecords, w.dvwPath, firstIndex, count + 1));
    const int32_t feet = toDepth - firstDepth + 1;
    std::vector<extRecord> ext(static_cast<std::size_t>(feet));
    const int32_t extRead =
        std::max(0, w.ReadExtRecords(ext, w.dvxPath, firstDepth - w.startDepth, feet));

    las_export::LasExportRecords input;
    input.records = records;
    input.printed = std::min(read, count);
    input.ext = ext;
    input.extRead = extRead;
    input.to = toDepth;
    input.ppm = ppm;

    las_export::LasWellValues well = las_export::WellValuesOf(header, Company().CompanyName());
    well.firstRowDepth = fromDepth;
    well.lastRowDepth = toDepth;
    if (input.printed > 0) {
        well.firstRowDepth = records[0].depth;
        const int32_t lastRecord = records[static_cast<std::size_t>(input.printed) - 1].depth;
        well.lastRowDepth = lastRecord >= toDepth ? lastRecord : lastRecord + 1;
    }

    las_export::LasFileSink sink(file);
    sink.Put(las_export::LasWellSections(well));
    sink.Put("~Curve\n");
    for (const std::string& line : las_export::LasCurveLines(choices))
        sink.Put(line);
    sink.Put(las_export::LasHeadingLine(choices));

    las_export::LasRowWriter rows(*this, input);
    std::string text;
    text.reserve(kLasWriteChunk);
    for (int32_t k = 0; k < input.printed; ++k) {
        const bool more = rows.AppendRecordRows(k, text);
        if (text.size() >= kLasWriteChunk / 2 || !more || k + 1 == input.printed) {
            sink.Put(text);
            text.clear();
        }
        if (!more)
            break;
    }
    const bool written = sink.Flush();

    lasExportRecords.clear();
    lasExportRecords.shrink_to_fit();
    CurveSources().ReleaseCustomTrackState();
    if (!written)
        return std::nullopt;
    return las_export::LasRowSpan{well.firstRowDepth, well.lastRowDepth};
}
