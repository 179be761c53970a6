// Painters of the note ruler and the description editor that the log paint calls before they
// are built.
#include "app/LogWindow.h"
#include "entry/DescEdit.h"

void DataEntry::DrawNoteRuler(int)
{
    // Not yet built: numbers the note position slots across the log heading.
}

void DescEdit::PaintLines()
{
    // Not yet built: redraws the in-place description editor over the description column.
}
