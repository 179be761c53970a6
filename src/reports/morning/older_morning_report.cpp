#include "reports/morning/OlderMorningReport.h"

#include "platform/ui/StandardIds.h"

int RunOlderMorningReport(LogWindow&, int32_t)
{
    // Not yet built: runs the older morning report dialog on the report.
    return ui::IDCANCEL;
}
