// Services of the WITS links that placing memos calls before those links build them.
#include "app/LogWindow.h"

void LogWindow::BuildWitsMemoRecords(const DVMEMO&)
{
    // Not yet built: with the custom link's memo sending on, queues the memo as WITS memo records.
}
