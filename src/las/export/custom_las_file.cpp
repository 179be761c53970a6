// The custom LAS 2.0 file of an interval: refused while the well is held, named, its header and
// chosen curves written, then one row per foot from the records of the row's own depth, and
// finally shown or copied.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "calc/GroupRates.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curvedata/LoadedCurves.h"
#include "las/LasCurveSources.h"
#include "las/LasHost.h"
#include "las/catalogue/LasSelectionFile.h"
#include "las/export/CustomLas.h"
#include "las/export/LasFileSink.h"
#include "las/import/LasImportPeers.h"
#include "las/import/PerFootFiles.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "services/EditState.h"
#include "services/InstalledInstruments.h"
#include "services/LoggingCompany.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// No export starts within the first 50 ft of the well.
constexpr int32_t kCustomLasStartBelowFileStart = 50;
// The mass-spectrometer buffer's first records lie above any export.
constexpr std::size_t kFitRecordsAboveExports = 50;
constexpr int kResistivityCurves[] = {curve_value::kRes10, curve_value::kRes30,
                                      curve_value::kRes60, curve_value::kRes90,
                                      curve_value::kRes120};
constexpr std::size_t kSpareCustomLasRecords = 10;

// The records of one per-foot file from the interval's first foot on, looked up by depth so
// that a file starting below the interval, or an odd start, never shifts them by a foot.
template <typename PerFootRecord>
struct PerFootRecords {
    std::vector<PerFootRecord> records;
    int32_t firstDepth = 0;
    int32_t read = 0;

    const PerFootRecord* At(int32_t depth) const
    {
        const int64_t i = int64_t{depth} - firstDepth;
        return i >= 0 && i < read ? &records[static_cast<std::size_t>(i)] : nullptr;
    }
};

// Reads the file's records of the feet firstDepth..toDepth, fileStart being its first record's.
template <typename PerFootRecord, typename Reader>
PerFootRecords<PerFootRecord> ReadPerFootInterval(int32_t fileStart, int32_t firstDepth,
                                                  int32_t toDepth, Reader read)
{
    PerFootRecords<PerFootRecord> window;
    const int32_t firstIndex = std::max(0, firstDepth - fileStart);
    window.firstDepth = fileStart + firstIndex;
    const int32_t count = toDepth - window.firstDepth + 1;
    if (count <= 0)
        return window;
    window.records.assign(static_cast<std::size_t>(count) + kSpareCustomLasRecords,
                          PerFootRecord{});
    window.read = std::clamp(read(std::span<PerFootRecord>(window.records), firstIndex, count), 0,
                             count);
    return window;
}

// "<name>.las"; under the DRILLRATE names "<name>_<API digits>mudlog.las"; under the prefixed
// names "<To>_<name>_DV.las".
std::string CustomLasFileName(const WellStore& w, int32_t toDepth, const std::string& apiDigits)
{
    if (w.drillRateNamesPreset)
        return w.wellBaseName + "_" + apiDigits + "mudlog.las";
    if (w.prefixedNamesPreset)
        return FormatText("%d_%s_DV.las", toDepth, w.wellBaseName.c_str());
    return w.wellBaseName + ".las";
}

} // namespace

bool LasHost::ElogResistivitiesLoaded() const
{
    const LoadedCurves& curves = ElogCurves();
    if (!curves.HasData())
        return false;
    return std::any_of(std::begin(kResistivityCurves), std::end(kResistivityCurves),
                       [&](int curve) { return curves.Data()->CurvePenOn(curve); });
}

bool LasHost::WriteCustomLas(int32_t fromDepth, int32_t toDepth, int sendSwitch, int)
{
    WellStore& w = Store();
    // The survey backup runs from inside the survey dialog, which holds the well itself.
    if (!surveyLasMode && (Edits().EditorHoldsWindow(false) || Edits().DialogHoldsWell())) {
        ui::Beep();
        return false;
    }
    fromDepth = std::max(fromDepth, w.startDepth + kCustomLasStartBelowFileStart);
    lasCells = {};

    WELLHEADER header;
    if (!w.LoadWellHeader(header))
        ui::MessageBox("NO HEADER FILE", "ERROR", ui::MB_OK);
    las_export::LasWellValues well = las_export::WellValuesOf(header, Company().CompanyName());
    if (w.drillRateNamesPreset)
        well.apiNumber = las_custom::ApiDigits(well.apiNumber);
    const std::string name = CustomLasFileName(w, toDepth, well.apiNumber);
    const std::string folder = DataSubfolder(w.dataFolder, kMudlogLasFolderName);
    (void)sys::CreateFolders(folder);
    const std::string path = folder + name;

    // The export holds a custom-track state for the layout's names, the XRF data and the motor
    // speed.
    LasCurveSources& curveSources = CurveSources();
    curveSources.HoldCustomTrackState();
    CUSTCHARTCFGEX layout{};
    (void)curveSources.ReadCustomLayout(layout);
    const las_catalogue::LasCustomColumnNames columnNames = las_custom::CustomColumnNames(layout);

    las_custom::SwitchSources sources;
    sources.surveyMode = surveyLasMode;
    if (!surveyLasMode) {
        LASCFG selection{};
        if (ReadLasCfg(w, selection))
            sources.selection = selection;
    }
    sources.siteProfile = Mode().InstalledSiteProfile();
    sources.prefixedNames = w.prefixedNamesPreset;
    sources.lithologyKindsPresent = w.depthFacts.lithologyKindsPresent;
    sources.fitFile = Instruments().HasMassSpectrometer() && w.FileExists(w.fitPath);
    sources.xrfFile = Instruments().HasXrf() && w.FileExists(w.xrfPath);
    sources.resistivities = ElogResistivitiesLoaded();
    const auto selected = [&](int groupSwitch) {
        return sources.selection && sources.selection->on[static_cast<std::size_t>(groupSwitch)] != 0;
    };
    if (sources.fitFile && selected(las_switch::kMassSpecItems)) {
        const std::span<const FITRECORD> loaded = curveSources.LoadedFitRecords();
        if (loaded.size() > kFitRecordsAboveExports)
            sources.fitCurvesWithData =
                las_catalogue::FitCurvesWithData(loaded.subspan(kFitRecordsAboveExports));
    }
    if (sources.xrfFile && selected(las_switch::kXrfItems)) {
        sources.xrfCurvesWithData =
            las_catalogue::XrfCurvesWithData(curveSources.TrackXrfRecords());
    }
    const las_custom::WorkingSwitches switches = las_custom::BuildWorkingSwitches(sources);
    lasCells.ratioCurves = switches.ratioCurves;
    lasCells.extendedValues = switches.extendedValues;

    std::vector<int> columns;
    std::vector<std::string> curveLines;
    std::string titleLine;
    for (int index = 0; index < LASCFG::kSwitches; ++index) {
        if (!switches.on[static_cast<std::size_t>(index)])
            continue;
        if (std::optional<std::string> line = GetLasCurveLine(titleLine, columnNames, index)) {
            columns.push_back(index);
            curveLines.push_back(std::move(*line));
        }
    }
    las_export::MakeMnemonicsUnique(curveLines);

    // Rows belong to their own feet: an odd From starts with the foot above it, the first of
    // its record. One record more than the interval holds the odd foot below its last. Las
    // holds the records for the ECD column meanwhile.
    const int32_t firstIndex = std::max(0, (fromDepth - w.startDepth) / 2);
    const int32_t firstDepth = w.startDepth + 2 * firstIndex;
    const int32_t count = std::max(0, (toDepth - firstDepth) / 2 + 1);
    lasExportRecords.assign(static_cast<std::size_t>(count) + 1 + kSpareCustomLasRecords,
                            RECORD{});
    const int32_t read = std::clamp(
        w.ReadDepthRecords(lasExportRecords, w.dvwPath, firstIndex, count + 1), 0, count);
    const std::span<const RECORD> records = lasExportRecords;
    const auto ext = ReadPerFootInterval<extRecord>(
        w.startDepth, firstDepth, toDepth, [&](std::span<extRecord> into, int32_t at, int32_t n) {
            return w.ReadExtRecords(into, w.dvxPath, at, n);
        });
    PerFootRecords<XRFRECORD> xrf;
    if (sources.xrfFile)
        xrf = ReadPerFootInterval<XRFRECORD>(
            w.xrfStartDepth, firstDepth, toDepth,
            [&](std::span<XRFRECORD> into, int32_t at, int32_t n) {
                return ImportPeers().footFiles.ReadXrfRecords(into, w.xrfPath, at, n);
            });
    PerFootRecords<FITRECORD> fit;
    if (sources.fitFile)
        fit = ReadPerFootInterval<FITRECORD>(
            w.fitStartDepth, firstDepth, toDepth,
            [&](std::span<FITRECORD> into, int32_t at, int32_t n) {
                return ImportPeers().footFiles.ReadFitRecords(into, w.fitPath, at, n);
            });

    well.firstRowDepth = fromDepth;
    well.lastRowDepth = toDepth;
    if (read > 0) {
        well.firstRowDepth = records[0].depth;
        const int32_t lastRecord = records[static_cast<std::size_t>(read) - 1].depth;
        well.lastRowDepth = lastRecord >= toDepth ? lastRecord : lastRecord + 1;
    }

    sys::Result saved;
    {
        const las_export::BusyExport busy(Edits());
        const ui::WaitCursor wait;
        // The file is written aside and replaces the old one only once whole.
        sys::AtomicWriter file(path);
        las_export::LasFileSink sink(file);
        sink.Put(las_custom::CustomWellSections(well));
        for (const std::string& line : curveLines)
            sink.Put(line);
        if (!w.prefixedNamesPreset)
            sink.Put(titleLine + "\n");
        sink.Put("~A\n");

        std::string text;
        const las_export::LasCell none{};
        const auto appendRow = [&](const RECORD& r, int32_t depth, int rowPart,
                                   las_export::LasCell fiveFoot, las_export::LasCell tenFoot) {
            const las_catalogue::LasCellRow row{r,
                                                &r + 1,
                                                ext.At(depth),
                                                xrf.At(depth),
                                                fit.At(depth),
                                                rowPart,
                                                fiveFoot,
                                                tenFoot};
            for (const int index : columns)
                WriteLasCell(row, index, text);
            text += '\n';
        };
        for (int32_t k = 0; k < read; ++k) {
            const RECORD& r = records[static_cast<std::size_t>(k)];
            const int32_t depth = r.depth;
            las_export::LasCell tenFoot = none;
            las_export::LasCell fiveFoot = none;
            if (k >= 5 && depth % 10 == 0) {
                int32_t groupSize = 0;
                tenFoot = {RateMeanOverGroup(&r - 4, groupSize, false), false};
                const RECORD& before = records[static_cast<std::size_t>(k) - 1];
                const RECORD& twoBefore = records[static_cast<std::size_t>(k) - 2];
                fiveFoot = {0.2 * (static_cast<double>(twoBefore.drillRateDeepFoot) +
                                   before.drillRateShallowFoot + before.drillRateDeepFoot +
                                   r.drillRateShallowFoot + r.drillRateDeepFoot),
                            false};
            }
            appendRow(r, depth, 0, fiveFoot, tenFoot);
            if (depth + 1 > toDepth)
                break;
            fiveFoot = none;
            if (k >= 5 && (depth + 1) % 5 == 0) {
                int32_t groupSize = 0;
                fiveFoot = {RateMeanOverGroup(&r - 1, groupSize, true), false};
            }
            appendRow(r, depth + 1, 1, fiveFoot, none);
            if (text.size() >= las_export::LasFileSink::kChunk / 2) {
                sink.Put(text);
                text.clear();
            }
        }
        sink.Put(text);
        // A failed write is kept by the writer: the commit reports it with the path and why.
        (void)sink.Flush();
        saved = file.Commit();
    }

    lasExportRecords.clear();
    lasExportRecords.shrink_to_fit();
    curveSources.ReleaseCustomTrackState();
    if (!saved) {
        ui::MessageBox(las_export::LasCreateFailedText(saved), "ERROR", ui::MB_OK);
        return false;
    }

    if (sendSwitch != 0 || surveyLasMode) {
        // Only the plain name goes to the data folder when there is no send file to make.
        const bool plainName = !w.drillRateNamesPreset && !w.prefixedNamesPreset;
        const std::string copyTarget =
            (plainName && sendSwitch == 0 ? w.dataFolder : DataSubfolder(w.dataFolder, kSendFolderName)) +
            name;
        const bool copied = static_cast<bool>(sys::CopyFile(path, copyTarget, true));
        const bool dataCopy =
            static_cast<bool>(sys::CopyFile(path, w.dataFolder + w.wellBaseName + ".las", true));
        // The survey backup is only a backup once both copies are there.
        return !surveyLasMode || (copied && dataCopy);
    }
    // The box tells the rows the file holds: an odd From starts a foot above it.
    ui::MessageBox(FormatText("Created %s  from  %d to  %d \n %s", path.c_str(), well.firstRowDepth,
                              well.lastRowDepth, " File may be viewed from any text editor"),
                   "Create Las File", ui::MB_OK);
    // The viewer takes the path as one argument: no quotes are needed around it.
    (void)sys::OpenDocument(path);
    return true;
}
