// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

void ReportHost::LoadShortReports()
{
    // Not yet built: loads the short reports drawn on the log.
}
