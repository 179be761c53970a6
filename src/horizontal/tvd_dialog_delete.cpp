// Delete and Delete All of the survey dialog.
#include <array>

#include "app/LogWindow.h"
#include "horizontal/SurveyFields.h"
#include "horizontal/TvdDlg.h"
#include "calc/TvdInterpolation.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Delete looks for the station from 2 ft above the entered MD through this many records.
constexpr int32_t kDeleteReachRecords = 10;

} // namespace

// The station is searched for in the file rather than taken from the selected line, so a typed MD
// works as well. The list and the buttons change only after the write has succeeded.
void TvdDlg::CmDelete()
{
    LogWindow& w = owner_;
    const float md = EditValue(kMd);
    const int32_t whole = Whole(md);
    const int32_t even = whole - whole % 2;
    // The read starts one record above the entered depth. With a start depth of 1000 and MD 5001,
    // even is 5000 and index is 1999, while the depth's own record is 2000.
    const int64_t index = (static_cast<int64_t>(even) - 2 - w.startDepth) / 2;
    // Record 0 holds the file's own data, so an index below 1 ends here before anything is read.
    if (index < 1) {
        ui::MessageBox("ERROR", "Invalid record number");
        return;
    }
    std::array<RECORD, kDeleteReachRecords + 1> records{};
    const int read =
        w.ReadDepthRecords(records, w.dvwPath, static_cast<int32_t>(index), kDeleteReachRecords);
    if (read < 1) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return;
    }
    int found = 0;
    // The first record with a survey MD above 0 is taken. found counts from index, so the
    // station's place in the file is index + found.
    while (found < read && Whole(records[static_cast<std::size_t>(found)].surveyMd) <= 0)
        ++found;
    if (found == read) {
        ui::MessageBox(FormatText("No survey station was found near MD %.2f\nNothing has been "
                                  "deleted.",
                                  static_cast<double>(md)),
                       "INFO");
        return;
    }
    RECORD& station = records[static_cast<std::size_t>(found)];
    // The MD is taken before ClearSurveyFields wipes the station, because RemoveLineOf needs it
    // afterwards to find the line.
    const float stationMd = StationMd(station);
    // The nearest station below may be another one than the logger meant.
    if (station.depth != even) {
        const int answer = ui::MessageBox(
            FormatText("There is no survey station at MD %.2f.\nThe nearest one is at MD %.2f, "
                       "TVD %.2f.\nClick OK to delete it, or cancel to keep it.",
                       static_cast<double>(md), static_cast<double>(stationMd),
                       static_cast<double>(station.surveyTvd)),
            "Delete Survey Station", ui::MB_OKCANCEL);
        if (answer == ui::IDCANCEL)
            return;
    }
    // Only the copy in memory is cleared here. Writing back the whole record as read keeps its
    // other data, and the count of 1 leaves the neighbouring records alone.
    ClearSurveyFields(station);
    if (w.WriteDepthRecords(std::span<const RECORD>(&station, 1), w.dvwPath,
                            static_cast<int32_t>(index) + found, 1) < 1) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return;
    }
    ui::MessageBox("TVD Info has been deleted from file\nYou may now click done to exit, select "
                   "another\nrecord to delete, or add new data.",
                   "INFO");
    ClearEntry();
    RemoveLineOf(stationMd);
    // Both buttons are disabled after ClearEntry has emptied the boxes. Choosing a line enables
    // both again; leaving the MD box enables SAVE alone.
    Enable(kDelete, false);
    Enable(kSave, false);
}

void TvdDlg::CmDeleteAll()
{
    LogWindow& w = owner_;
    const int answer = ui::MessageBox(
        "This will delete all survey data from the file\nClick OK to continue, or cancel to "
        "return unchanged\nAn las file will be placed in Mudloglas folder\nwhich can be used to "
        "import survey data back intomthe file",
        "Delete ALL Survey Data", ui::MB_OKCANCEL);
    if (answer == ui::IDCANCEL)
        return;
    // The stations are cleared only once the LAS file holds them.
    w.las.surveyLasMode = true;
    const bool kept = w.las.WriteCustomLas(w.startDepth, w.currentDepth, 0, 0);
    // The mode is reset before the result is tested, so that a failed export does not leave later
    // custom LAS files in survey mode.
    w.las.surveyLasMode = false;
    if (!kept) {
        ui::MessageBox("The survey data could not be written to a LAS file,\nso nothing has been "
                       "deleted.",
                       "Delete ALL Survey Data");
        return;
    }
    // When the stations could not be deleted, the method ends with the list, the boxes and the
    // buttons as they were.
    if (!w.DeleteAllSurveyStations())
        return;
    ui::MessageBox("ALL TVD Info has been deleted from file\nClick DONE to exit\n", "INFO");
    ClearEntry();
    lines_.clear();
    ShowLines();
    Enable(kDelete, false);
    Enable(kSave, false);
}
