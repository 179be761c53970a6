// The description editor's painter that the log paint calls before it is built.
#include "app/LogWindow.h"
#include "entry/DescEdit.h"

void DescEdit::PaintLines()
{
    // Not yet built: redraws the in-place description editor over the description column.
}
