// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

void DataEntry::LoadMemos()
{
    // Not yet built: loads the memos placed on the log of the open well.
}
