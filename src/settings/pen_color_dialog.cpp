#include "platform/ui/StandardIds.h"
#include "settings/SettingsHost.h"

int SettingsHost::ExecutePenColorDlg(ColourTable& table)
{
    // Not yet built: runs the "Pen Colors" dialog, which edits the colour table entry by entry.
    return ui::IDCANCEL;
}
