// The horizontal view's in-place memo editor: its box on the view window and the two keys that
// end it.
#include "horizontal/input/HorzNoteEdit.h"

#include <algorithm>
#include <string>

#include "platform/ui/KeyboardState.h"
#include "horizontal/HorzDlg.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/companions/HTEXTEX.h"

HorzNoteEdit::HorzNoteEdit(HorzDlg& view, int id, std::string_view text, int32_t x, int32_t y,
                           int32_t width, int32_t height, int32_t textLimit)
    : MemoBox(view.Window(), id, text, {x, y, x + width, y + height}, textLimit, true),
      view_(view)
{
    CountSoftBreaksInLimit();
}

void HorzNoteEdit::EvKeyDown(uint32_t key)
{
    if (key == ui::VK_ESCAPE) {
        // Closing resets the view's noteEditor_, which owns this box, so nothing of this object
        // may be used after the call.
        view_.CloseMemoEditor();
        return;
    }
    if (key != ui::VK_RETURN || !ControlKeyDown())
        return;
    // The view is held in a local because a successful Store may end the editor and destroy this
    // object, and view_ with it.
    HorzDlg& view = view_;
    if (Store())
        view.SetFocus();
    else
        SetFocus();
}

bool HorzNoteEdit::Store()
{
    std::string text = CommittedText();
    // The text is cut to what the memo record holds, and the memo goes where the box's top left
    // corner stands now.
    text.resize(std::min(text.size(), HTEXTEX::kTextLimit));
    const gfx::Rect place = Place();
    return view_.StoreTypedMemo(std::move(text), place.left, place.top);
}
