// Services of the memo and note placement that the log's note painters call before they are built.
#include "app/LogWindow.h"

int32_t DataEntry::MemoSlotX(int32_t) const
{
    // Not yet built: the x of a position slot in the current screen or print track layout.
    return 0;
}
