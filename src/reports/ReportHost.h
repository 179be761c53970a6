#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/QREPORT.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/records/DepthShift.h"

class EditState;
class EndOfWellSources;
class LiveSharing;
class LocalClock;
class LogPainter;
class OpenWellStore;
class RedrawRequests;
class ReportDlgEx;
class ReportDrilling;
class ReportCopies;
class ReportFrame;
class ReportPrinter;
class RunMode;
class WellFileCopies;
class WellStore;
struct DSTREPORT;
struct LAGTABLE;
struct WITSSAMPLE;
namespace gfx {
class Canvas;
}

// The main window's part that keeps the morning and short report files and opens the morning,
// show, DST, short and end-of-well reports.
class ReportHost {
public:
    // The reports read and write the well's store and copy its report files to the live-update
    // share as the site profile, drilling mode and live sharing ask; they hold the window while
    // they write, date their texts by the clock, ask for the log to be redrawn after a change,
    // read the entries the end-of-well report lists, and draw the short reports at the scale
    // and with the settings of the page the renderer draws, handing the frame their boxes for
    // the mouse; their dialogs stand over the frame, keep the well's other copies of the report
    // files, read drilling mode and print on the program's printer.
    ReportHost(OpenWellStore& well, WellFileCopies& fileCopies, const RunMode& mode,
               const LiveSharing& sharing, EditState& edits, const LocalClock& clock,
               RedrawRequests& redraws, const LogPainter& renderer, EndOfWellSources& endOfWell,
               ReportFrame& frame, ReportCopies& copies, ReportDrilling& drilling,
               ReportPrinter& printer);
    ReportHost(const ReportHost&) = delete;
    ReportHost& operator=(const ReportHost&) = delete;

    // ---- What the report dialogs ask of the running program.
    WellStore& Store();
    WellFileCopies& FileCopies() { return fileCopies_; }
    const RunMode& Mode() const { return mode_; }
    const LiveSharing& Sharing() const { return sharing_; }
    EditState& Edits() { return edits_; }
    const LocalClock& Clock() const { return clock_; }
    RedrawRequests& Redraws() { return redraws_; }
    const LogPainter& Renderer() const { return renderer_; }
    EndOfWellSources& Entries() { return endOfWell_; }
    ReportFrame& Frame() { return frame_; }
    ReportCopies& Copies() { return copies_; }
    ReportDrilling& Drilling() { return drilling_; }
    ReportPrinter& Printer() { return printer_; }

    // ---- Commands of the message table.
    // The newest morning report: edited in drilling or office-edit mode, else previewed.
    void OpenMorningReport();
    void OpenDstReport();
    void CmShowReport();
    void CmShortReport();
    // "&Save Reports As Text" and "Export Varian Data" both run it.
    void SaveReportsAsText();
    void EndOfWellReport();
    void DowntimeReport();

    // ---- The morning report file (".rpt" of the well folder), as the report dialogs keep it.
    // Every whole report plus one spare zeroed record; byteSize is then the bytes of the file
    // (converted first when it holds older reports) plus one record, so byteSize / 1600 - 1
    // reports. No file: one zeroed record and 1600. None when it could not be read (shown).
    std::optional<std::vector<REPORTEX>> ReadReportFile(int64_t& byteSize);
    // Replaces the file with the reports; false (shown) when the disk refused, the old file
    // then stays. While drilling the send folder receives a copy of the file.
    bool WriteReportFile(std::span<const REPORTEX> reports);
    // After a save: copies to the live-update folder and the second copy folder, and the
    // window's morning-report depth index read again.
    void FinishMorningReportSave();

    // ---- The window's short reports (".qpt" of the well folder), drawn on the log.
    // shortReportCount reports and one zeroed spare behind them; empty when the well has no
    // short report file, and the painters then draw none.
    std::vector<QREPORT> shortReports;
    int32_t shortReportCount = 0;
    // The reports of the list, without the spare.
    std::span<QREPORT> ShortReportsInUse();
    std::span<const QREPORT> ShortReportsInUse() const;
    // Replaces the list with the file's whole reports; no file leaves no list.
    void LoadShortReports();
    // Sorts and renumbers the list and replaces the file with it; a refused write is shown and
    // the old file stays (false). Nothing without a list.
    bool SaveShortReports();
    // Ascending by depth, equal depths in their order; a report of depth 0 or less keeps its
    // place and nothing crosses it. Then numbered 1, 2, 3 ...
    static void SortShortReports(std::span<QREPORT> reports);
    // Cuts the file after its leading reports not deeper than depth (the well plugged back to
    // it) and keeps those as the list.
    void TruncateShortReports(int32_t depth);
    // Moves the reports after the well's depths moved by feet, then saves and reloads them; 1
    // when any moved. The whole well moves every report at least as deep as the correction; a
    // block of records inserted or deleted at fromDepth (under 100 ft of it) every report deeper
    // than fromDepth and at least as deep as the block.
    int ShiftShortReports(int32_t feet, int32_t fromDepth, DepthShift shift);
    // The index of the first short report of the list at or below the depth; -1 none.
    int32_t ShortReportAtOrBelow(int32_t depth) const;
    // Places the mechanical (or the mud) block of short report `report` of the list at the slot
    // and fine offset. A mechanical block takes the report to the depth; a mud block only a
    // report that holds the mud block alone.
    void PlaceShortReportBlock(int32_t report, bool mechanical, int32_t depth, int32_t slot,
                               int32_t fineOffset);

    // ---- Report dialogs opened on a record by its number (from 1), modally; 1 for Done.
    int OpenShowDialog(int32_t showNumber);
    int OpenDstDialog(int32_t dstNumber);
    // The extended dialog (editable) or the older one, as the well's reports are kept.
    int OpenMorningReportDialog(int32_t reportNumber, bool extended);
    // Whole-report switches of the older morning report: a well of more than 20 reports sends
    // the office single report parts, and closes at once, while both are off. A is to be set by
    // the track-layout selection for some site profiles, B at every opening of a well and by the
    // lines-and-scales setup; no profile or setting that sets them is known yet, so both are off.
    bool wholeReportSwitchA = false;
    bool wholeReportSwitchB = false;
    // ---- Text reports. Each file is written in text mode (every "\n" as CR LF) and whole: a
    // write that fails is shown and leaves the file as it was. pathBase is a folder and the
    // well's base name, without extension.
    // The older morning report as pathBase + ".txt", anew; 1 when written.
    int WriteMorningReportText(std::string_view pathBase, const REPORT& report);
    // The latest morning report, then the latest show and DST when they are newer than those
    // this command wrote before (the well settings keep their numbers), into pathBase + ".txt";
    // true when any was written.
    bool WriteLatestReportsAsText(std::string_view pathBase);
    // "<well>-LITH.txt" in the data folder: the lithology every ten feet from 50 ft below the
    // file start down to the current depth.
    void ExportTenFootLithology();
    // "<well>-VAR.txt" in the data folder: the chromatograph channels and ratios of each depth
    // record, one line per foot.
    void ExportMassSpecData();
    // "<well>-EOW.txt" in the well folder, then opened: the standard layout and the summary.
    void WriteEndOfWellReport();
    void WriteEndOfWellSummary();
    // Office-edit mode lets an office edit the reports as a rig does; nothing sets it yet.
    bool officeEditMode = false;
    // Reports are edited in drilling mode and in office-edit mode, else only previewed.
    bool MorningReportEditable() const;
    // The last preview of the morning report, kept open until the next opening.
    struct PreviewCloser {
        void operator()(ReportDlgEx* dialog) const;
    };
    std::unique_ptr<ReportDlgEx, PreviewCloser> morningReportPreview;
    // The short report dialog, modally, on report `report` of the list; 0 or less opens it on
    // the first report at or below the top of the log.
    int OpenShortReportDialog(int32_t report);
    // The motor's revolutions per minute at a depth: from the extended record of that foot when
    // it lies on the logged well (more than 50 ft below the file start and 20 ft above the
    // current depth), else from the lag data and the live pump strokes; 0 when neither says.
    float MotorRpmAtDepth(const LAGTABLE* lag, const WITSSAMPLE* wits, int32_t depth);

    // ---- The short reports on the log.
    // Draws the blocks of every report below the top depth, each row h high, the top depth's
    // row at y; x other than 0 places every block there, unframed (a custom track). The frame
    // is handed the blocks' boxes, which only the screen's drawing fills; on paper bottomY is
    // the page foot, and the first block of each kind cut there is kept in the carried-over
    // state for the next page.
    void DrawShortReports(gfx::Canvas& dc, int32_t topDepth, int32_t bottomY, int32_t h,
                          int32_t y, int32_t x);
    // The boxes DrawShortReports would fill with the same arguments (x 0), nothing drawn and
    // no state changed.
    std::vector<gfx::Rect> ShortReportBoxes(gfx::Canvas& dc, int32_t topDepth, int32_t bottomY,
                                            int32_t h, int32_t y);
    // The rest of report `report`'s blocks cut at the foot of the page before, from the top y
    // of this page; clears the carried-over state it has drawn, so a second call for the same
    // report draws nothing more.
    void DrawCarriedOverShortReport(gfx::Canvas& dc, int32_t report, int32_t h, int32_t topY,
                                    int32_t x);
    // The blocks cut at the foot of the last printed page: the report (an index into the list)
    // and its first line not printed; -1 none.
    int32_t cutMechanicalReport = -1;
    int32_t cutMechanicalLine = -1;
    int32_t cutMudReport = -1;
    int32_t cutMudLine = -1;

private:
    // Runs a report dialog modally with the well held by it, then gives the hold back as it was.
    int HoldingWell(const std::function<int()>& runDialog);

    OpenWellStore& well_;
    WellFileCopies& fileCopies_;
    const RunMode& mode_;
    const LiveSharing& sharing_;
    EditState& edits_;
    const LocalClock& clock_;
    RedrawRequests& redraws_;
    const LogPainter& renderer_;
    EndOfWellSources& endOfWell_;
    ReportFrame& frame_;
    ReportCopies& copies_;
    ReportDrilling& drilling_;
    ReportPrinter& printer_;
};
