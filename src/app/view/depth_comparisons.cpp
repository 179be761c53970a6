// The subsea depths of this well and of the curve being slid, written below the log.
#include "app/LogWindow.h"

void LogWindow::ShowElogComparison(const gfx::Point&)
{
    // Not yet built: writes the mud log's and the e-log's subsea depths at the pointer.
}

void LogWindow::ShowOffsetComparison(int32_t)
{
    // Not yet built: writes this well's and the offset well's subsea depths at the pointer.
}
