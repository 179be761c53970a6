// Morning report parts received from a rig, merged into the well's report file.
#include "app/LogWindow.h"

int WellTransfer::MergeReceivedReportParts(std::string_view)
{
    // Not yet built: merges each received report part into the report file at its number.
    return 0;
}
