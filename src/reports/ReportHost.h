#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "reports/REPORT.h"
#include "reports/REPORTEX.h"
#include "reports/SHOWREPORT.h"

class LogWindow;
namespace gfx {
class Canvas;
}

// The main window's part that opens the morning, show, DST, short and end-of-well reports.
class ReportHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // ---- Commands of the message table.
    void OpenMorningReport();
    void OpenDstReport();
    void CmShowReport();
    void CmShortReport();
    // "&Save Reports As Text" and "Export Varian Data" both run it.
    void SaveReportsAsText();
    void EndOfWellReport();
    void DowntimeReport();

    // ---- Conversions of older report files, run by the loaders of the well file store. Each
    // keeps the original as path + ".old" and replaces the file whole.
    // The converted reports with one spare zeroed record; none (shown) when the file could not
    // be written.
    std::optional<std::vector<REPORTEX>> ConvertOldMorningReports(const std::string& path,
                                                                  std::span<const REPORT> old);
    // 1 once the file holds the converted shows; 0 (shown) when it could not be written.
    int ConvertOldShowFile(const std::string& path, std::span<const OLDSHOWREPORT> old);

    // ---- Services the well opening calls.
    // Replaces the short-report list with the open well's.
    void LoadShortReports();
    // Moves the short reports from fromDepth down by shift feet, then saves and reloads them.
    int ShiftShortReports(int32_t shift, int32_t fromDepth);
    // Cuts the short-report file after the last report not deeper than depth and reloads them.
    void TruncateShortReports(int32_t depth);
    int32_t shortReportCount = 0;         // short reports in the open well's list
    // The index of the first short report of the list at or below the depth; -1 none.
    int32_t ShortReportAtOrBelow(int32_t depth) const;
    // Places the mechanical (or the mud) block of short report `report` of the list at the slot
    // and fine offset; the report takes the depth, except a mud block of a report that holds
    // both blocks, which keeps it.
    void PlaceShortReportBlock(int32_t report, bool mechanical, int32_t depth, int32_t slot,
                               int32_t fineOffset);
    // Writes the short-report list as the well's short-report file.
    void SaveShortReports();

    // ---- Report dialogs opened on a record by its number (from 1), modally; 1 for Done.
    int OpenShowDialog(int32_t showNumber);
    int OpenDstDialog(int32_t dstNumber);
    // The extended dialog (editable) or the older one, as the well's reports are kept.
    int OpenMorningReportDialog(int32_t reportNumber, bool extended);
    // The short report dialog on report `report` of the list (from 0).
    int OpenShortReportDialog(int32_t report);
    // The short reports placed between the two depths, with their hit boxes; x 0 keeps their
    // own places.
    void DrawShortReports(gfx::Canvas& dc, int32_t topDepth, int32_t lastDepth, int32_t h,
                          int32_t y, int32_t x);
};
