// Services of the WITS links and the drilling monitor that placing memos and marking slides call
// before those subsystems build them.
#include "app/LogWindow.h"

void LogWindow::BuildWitsMemoRecords(const DVMEMO&)
{
    // Not yet built: with the custom link's memo sending on, queues the memo as WITS memo records.
}

void LogWindow::ResendLithologyForMemo(int32_t)
{
    // Not yet built: a description memo below the link's last sent lithology starts a resend.
}

void LogWindow::ResetSlideTracking()
{
    // Not yet built: sets the drilling monitor's two slide-tracking values back to 0.
}
