// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

void ReportHost::LoadShortReports()
{
    // Not yet built: loads the short reports drawn on the log.
}

int ReportHost::ShiftShortReports(int32_t, int32_t)
{
    // Not yet built: moves the short reports below a depth when the well's depths move.
    return 0;
}

void ReportHost::TruncateShortReports(int32_t)
{
    // Not yet built: cuts the short reports deeper than the depth and reloads the list.
}

void ReportHost::PlaceShortReportBlock(int32_t, bool, int32_t, int32_t, int32_t)
{
    // Not yet built: moves the report's block to the depth, slot and fine offset in the list.
}

void ReportHost::SaveShortReports()
{
    // Not yet built: writes the short-report list as the well's short-report file.
}
