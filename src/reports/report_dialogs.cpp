// The show, DST, morning and short report dialogs opened on one record, and the short-report
// lookup.
#include "reports/ReportHost.h"

int32_t ReportHost::ShortReportAtOrBelow(int32_t) const
{
    // Not yet built: finds the first short report of the list at or below the depth.
    return -1;
}

int ReportHost::OpenShowDialog(int32_t)
{
    // Not yet built: runs the show report dialog on the show.
    return 0;
}

int ReportHost::OpenDstDialog(int32_t)
{
    // Not yet built: runs the DST report dialog on the test.
    return 0;
}

int ReportHost::OpenMorningReportDialog(int32_t, bool)
{
    // Not yet built: runs the morning report dialog on the report.
    return 0;
}

int ReportHost::OpenShortReportDialog(int32_t)
{
    // Not yet built: runs the short report dialog on the report.
    return 0;
}
