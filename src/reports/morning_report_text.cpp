// The morning report as a text file.
#include "app/LogWindow.h"

int ReportHost::WriteMorningReportText(std::string_view, const REPORT&)
{
    // Not yet built: writes the report's lines and the well header's texts as a text file.
    return 0;
}
