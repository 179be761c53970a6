// Delete All of the survey dialog: every station of the record file goes, and the summary with it.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "horizontal/SurveyFields.h"
#include "platform/ui/MessageHost.h"

// Blanks the survey fields of the well's records in memory, writes the records back in place, then
// resets the survey summary and rebuilds the menu. A failed read or a short write reports an error
// and returns false before the summary is touched.
bool HorizontalHost::DeleteAllSurveyStations()
{
    LogWindow& w = win();
    const int32_t count = std::max(0, (w.currentDepth - w.startDepth) / 2);
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = std::max(0, w.ReadDepthRecords(records, w.dvwPath, 1, count));
    if (read == 0) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return false;
    }
    for (RECORD& record : std::span<RECORD>(records).first(static_cast<std::size_t>(read)))
        ClearSurveyFields(record);
    // Writes from the same first record and only as many as were read, since the buffer is longer.
    if (w.WriteDepthRecords(records, w.dvwPath, 1, read) < read) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return false;
    }

    surveys.firstStationTvd = 0;
    surveys.firstStationDepth = 0;
    surveys.deepestSurveyTvd = 0;
    surveys.deviatedWell = false;
    w.depthFacts.maxSurveyDepth = 0;
    w.RebuildMenu(-1);
    return true;
}
