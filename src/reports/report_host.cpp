#include "reports/ReportHost.h"

void ReportHost::OpenMorningReport()
{
    // Not yet built: opens the newest morning report.
}

void ReportHost::OpenDstReport()
{
    // Not yet built: opens the newest DST report.
}

void ReportHost::CmShowReport()
{
    // Not yet built: opens the show report dialog.
}

void ReportHost::CmShortReport()
{
    // Not yet built: opens the short report dialog.
}

void ReportHost::SaveReportsAsText()
{
    // Not yet built: writes the well's reports, or the mass-spectrometer data, as text files.
}

void ReportHost::EndOfWellReport()
{
    // Not yet built: writes the end-of-well report or summary.
}

void ReportHost::DowntimeReport()
{
    // Not yet built: writes the downtime report.
}
