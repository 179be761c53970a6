#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "las/catalogue/LasCatalogue.h"
#include "las/catalogue/LasCells.h"
#include "las/import/LasImportPeers.h"
#include "services/OpenWellStore.h"
#include "wellfile/records/RECORD.h"

class EditState;
class InstalledInstruments;
class LasCurveSources;
class LasFrame;
class LasLogFacts;
class LoadedCurves;
class LocalClock;
class LoggingCompany;
class Notices;
class RedrawRequests;
class RunMode;
class TextDlg;
struct IMPORTMAP;
struct LASHEADER;
struct WELLHEADER;
struct extRecord;
namespace sys {
class AtomicWriter;
}

// What the import dialog tells the import that follows it, beside the header and the column
// map. The dialog's set-up clears them all.
struct LasImportOptions {
    bool replaceCurveFile = false;        // build a new curve file ("Replace Current Gamma File")
    bool storeConfiguration = false;      // keep the column map in the import settings file
    bool importXrf = false;               // an XRF destination was paired, or "Auto Import"
    bool useStoredConfiguration = false;  // "Auto Import": the map comes from the settings file
    int32_t tvdDepthColumn = 0;           // "Import As TVD": the TVD curve's column is the depth
};

// The part of the program that writes LAS files, imports curves and shows the data as text.
class LasHost {
public:
    // Las is handed the services it asks (of the installation: the site profile and drilling
    // mode, the instruments whose per-foot files it exports and imports, and the logging company
    // the files name), the loaded e-log curves, what the exports read of the curves, the log and
    // drilling mode, and what the imports ask of the other parts.
    LasHost(OpenWellStore& well, const RunMode& mode, const InstalledInstruments& instruments,
            const LoggingCompany& company, Notices& notices, RedrawRequests& redraws,
            const LocalClock& clock, EditState& edits, LoadedCurves& curves, LasFrame& frame,
            LasCurveSources& curveSources, LasLogFacts& logFacts,
            const LasImportPeers& importPeers);
    ~LasHost();
    LasHost(const LasHost&) = delete;
    LasHost& operator=(const LasHost&) = delete;

    // ---- What las asks of the running program: the narrow services, never the window.
    WellStore& Store() { return well_.Store(); }
    const WellStore& Store() const { return well_.Store(); }
    const RunMode& Mode() const { return mode_; }
    const InstalledInstruments& Instruments() const { return instruments_; }
    const LoggingCompany& Company() const { return company_; }
    Notices& Told() { return notices_; }
    RedrawRequests& Redraws() { return redraws_; }
    const LocalClock& Clock() const { return clock_; }
    EditState& Edits() { return edits_; }
    // The window las stands in: its dialogs' surface and the log's gas system.
    const LasFrame& Frame() const { return frame_; }
    // The e-log curves the well has loaded, which the exports read and the e-log import replaces.
    LoadedCurves& ElogCurves() { return curves_; }
    const LoadedCurves& ElogCurves() const { return curves_; }
    // The custom tracks and per-foot files the exports read, and the log's and drilling mode's
    // facts their columns follow.
    LasCurveSources& CurveSources() { return curveSources_; }
    const LasLogFacts& LogFacts() const { return logFacts_; }
    // What the imports ask of the parts still in the window.
    const LasImportPeers& ImportPeers() const { return importPeers_; }

    std::unique_ptr<TextDlg> dataTextWindow;
    std::unique_ptr<TextDlg> elogTextWindow;
    bool lasImportRunning = false;        // a LAS import is under way
    // Set only around the survey dialog's Delete All: the custom LAS then carries the survey
    // columns, whatever the user's curve selection.
    bool surveyLasMode = false;
    // The depth records of the interval a LAS export is writing, held for the length of the
    // export (its ECD column interpolates TVDs in them); empty otherwise.
    std::vector<RECORD> lasExportRecords;
    LasImportOptions importOptions;
    // Values the last curve-file import stored as 0 for holding nothing in their channel's range
    // (a NULL among them); the closing box tells them.
    int32_t elogValuesOutOfRange = 0;
    // What the custom LAS export carries from row to row.
    las_catalogue::LasCellCarry lasCells;

    // The journal line of a LAS import in drilling mode: format takes the end depth, the time of
    // day and the date, `between`, then the rig state.
    void JournalLasImport(const char* format, std::string_view between);

    // ---- The custom LAS file's curve catalogue.
    // The presets and settings that choose the catalogue's lines now.
    las_catalogue::LasLineChoices LasLineChoicesNow() const;
    // The ~Curve line of the index, ending in "\n", its title appended to titleLine; none (and
    // nothing appended) for indexes without a curve.
    std::optional<std::string> GetLasCurveLine(std::string& titleLine,
                                               const las_catalogue::LasCustomColumnNames& names,
                                               int index) const;
    // Appends the value of curve `index` for the row, in the curve's own format with its
    // trailing blanks; nothing for indexes without a curve. Updates lasCells as it goes.
    void WriteLasCell(const las_catalogue::LasCellRow& row, int index, std::string& out);

    // ---- Commands of the message table.
    void CmCreateLasFile();
    // Writes the LAS file of an interval into "mudloglas": asked for in the range dialog, or
    // with sendFile from 50 ft below the file start to the current depth, copied to the send
    // and data folders. The custom LAS file under the "Custom LAS" setting.
    void CreateLasFile(bool sendFile);
    // Writes the standard LAS 2.0 file of fromDepth..toDepth into the file and answers the
    // depths of its first and last rows (an odd From starts a foot above it); none when the file
    // refused a write.
    std::optional<las_export::LasRowSpan> WriteStandardLas(sys::AtomicWriter& file,
                                                           int32_t fromDepth, int32_t toDepth,
                                                           bool ppm, const WELLHEADER& header);
    // Journals and runs the e-log import; beeps while an editor, a data window or an export
    // holds the well.
    void CmImportElogData();
    // Imports gamma or e-log curves from a LAS file into the well's curve file, then reloads it.
    void ImportElogLas();
    // Builds a new curve file at curvePath from the LAS file's data, with the import dialog's
    // column map (slot k: the LAS column of e-log destination k). It replaces an existing file
    // only once written; the replace option then resets the stored curve shifts. 1 when written;
    // 0 after a message, or without one when the LAS file cannot be read.
    int ImportLasToCurveFile(const std::string& lasPath, const std::string& curvePath,
                             const LASHEADER& header, std::span<const int32_t> columnMap);
    // Writes the LAS file's data into the existing curve file: the mapped channels of the
    // records from the LAS start down to its stop made even less 2 ft; records beyond are kept.
    // 1 when written; 0 after a message, the file then as it was.
    int AppendLasToCurveFile(const std::string& lasPath, const std::string& curvePath,
                             const LASHEADER& header, std::span<const int32_t> columnMap);
    // Lets the user pick the offset well, whose drilling rates the log draws beside its own.
    void ChooseOffsetWell();
    // True, after telling the user which file and why, when path is missing or by what it holds
    // (its size, its first records' depths) no well's record file, and so cannot be the offset
    // well.
    bool OffsetWellRefused(const std::string& path);
    // Lets the user pick the curve file the e-log tracks show.
    void CmChooseCurveFile();
    // The mud-log import command: a LAS file chosen, its columns paired in the import dialog (or
    // the stored map replayed), then the depth, extended and mass-spectrometer records or the
    // XRF file written. 1 when an import ran.
    int ImportMudlogLas();
    // Writes the mapped columns of the LAS file into the depth records (pass 1) and the extended
    // and mass-spectrometer records (pass 2) over the interval STRT..STOP the dialog confirmed;
    // with the XRF import option it runs ImportLasToXrfFile alone. 1 when the import ran; 0 when
    // it was refused (shown) or the LAS file could not be read.
    int ImportLasToDepthRecords(const std::string& lasPath, const LASHEADER& header,
                                const IMPORTMAP& map);
    // Writes the SRA and XRF columns (slots 158 and above) into the XRF file and queues the rows
    // for the WITS senders. 1 when the XRF records were written.
    int ImportLasToXrfFile(const std::string& lasPath, const LASHEADER& header,
                           const IMPORTMAP& map);
    // Imports drilling rates from the text file at path (depth and rate columns) into the depth
    // records of an interval the user confirms; 1 when the records were written.
    int ImportRopFromText(const std::string& path);
    // Makes the text file of MD and TVD pairs at path the well's horizontal target file; 1.
    int ImportHorizontalTargets(const std::string& path);
    // Writes <well folder><base name>.trg from the text's lines of an MD and a TVD above 0, the
    // other lines left out and counted in the closing box; 1 when written, 0 when the text could
    // not be read, held no target (the file is then left as it was) or the file was not written
    // (all shown).
    int ImportTargetText(const std::string& path);
    // The number in column `column` (from 0) of a text line whose fields are parted by blanks and
    // tabs; 0 when there is none. Column 0 must start with a digit; a later column's value below
    // `lower` gives 0. `upper` is not applied.
    static float ReadColumnValue(std::string_view line, int column, float upper, float lower);
    // Writes the custom LAS file of the depths fromDepth..toDepth into the "mudloglas" folder:
    // the curves of "lasCFG.cfg", or in survey LAS mode the survey curves. With sendSwitch 1 or
    // in survey LAS mode it is copied to the send or data folder, else shown and opened. True
    // when the file (and in survey LAS mode both copies) was written; a beep and false while an
    // editor, a data window or another export holds the well. The fourth switch does nothing.
    bool WriteCustomLas(int32_t fromDepth, int32_t toDepth, int sendSwitch, int fourthSwitch);
    // An e-log curve set is loaded and holds one of its five resistivity curves.
    bool ElogResistivitiesLoaded() const;
    // The TVD at depth interpolated between the stations of the export's own records; 0 without
    // an upper station or outside the well.
    float TvdAtDepthInExport(int32_t depth) const;
    // The equivalent circulating density of an exported row's extended record, over the TVD the
    // export's own records give at its depth; 1.0 where it cannot be worked out.
    float ExportEcd(const extRecord& record, float mudWeight) const;

    // ---- Services the well opening calls.
    // The kelly-bushing elevation of the well of a main record file; 0 when unknown.
    float ReadKbElevation(const std::string& path);

private:
    OpenWellStore& well_;
    const RunMode& mode_;
    const InstalledInstruments& instruments_;
    const LoggingCompany& company_;
    Notices& notices_;
    RedrawRequests& redraws_;
    const LocalClock& clock_;
    EditState& edits_;
    LoadedCurves& curves_;
    LasFrame& frame_;
    LasCurveSources& curveSources_;
    LasLogFacts& logFacts_;
    LasImportPeers importPeers_;
};
