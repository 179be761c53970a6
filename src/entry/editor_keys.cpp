// Keys of the in-place editors that the main window's key handlers pass on before the editors
// are built.
#include "entry/DescEdit.h"
#include "entry/MultiNote.h"

void DescEdit::HandleKey(uint32_t, int)
{
    // Not yet built: types, deletes and moves the caret in the description editor's lines.
}

void MultiNote::HandleKey(uint32_t, int)
{
    // Not yet built: types, deletes and moves the caret in the multi-line note editor.
}
