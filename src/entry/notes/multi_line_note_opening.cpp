// The opening of the multi-line note editor, which Add Note reaches with Ctrl while drilling.
#include "app/LogWindow.h"

void DataEntry::OpenMultiLineNote()
{
    // Not yet built: asks for the note position and opens the multi-line note editor over the log.
}
