// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

void HorizontalHost::ScanSurveys()
{
    // Not yet built: scans the record file for survey stations and sets the survey flag.
}
