// Adding one memo to the well's memo list from a dialog, an editor or a clock stamp.
#include "entry/DataEntry.h"

int DataEntry::AddMemo(std::string_view, int32_t, int32_t, int32_t, bool, bool)
{
    // Not yet built: adds the memo at its depth and x, saves the memo file and repaints.
    return 0;
}
